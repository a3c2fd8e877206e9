#pragma once

#include <SDL2/SDL.h>

#include "platform/scene/key_navigation.h"

namespace zenarch::scene {
class InputDispatcher;
class Screen;
}  // namespace zenarch::scene

namespace zenarch::sdl {

// What the window does with input that is not the scene's.
class WindowControls {
public:
    virtual ~WindowControls() = default;
    virtual void ToggleFullScreen() = 0;
    virtual void Quit() = 0;
    // Mouse positions come in points; the scene is laid out on pixels.
    virtual float PixelsPerPoint() const = 0;
    virtual void StartTextInput() {}
    virtual void StopTextInput() {}
};

// The window's events as the game's input, at the start of a frame:
// - the left mouse button pressed is a touch down on the top-most interactive element
//   (the game acts on press); moving with it held drags the scroll view under the press,
//   and letting go ends the drag; the wheel scrolls the scroll view under the pointer;
// - Escape, the Android-style back key and the mouse's back button are the back key;
// - losing the focus or being minimised is the application's pause, and getting the focus
//   back (or being restored) its resume;
// - typed text, Backspace and Enter go to the focused editable label; text input is on
//   only while such a label has the focus, so that no input method catches game keys;
// - Tab (Shift+Tab), the arrows and Enter (when no text field takes it) go to the scene's
//   key navigation, which moves between and presses the controls of a screen; so do Space
//   and 1 to 4 (main row or keypad), the table's pass and multi-card choice;
// - F11 toggles full screen; closing the window ends the game.
class InputMapper {
public:
    InputMapper(scene::InputDispatcher& input, const scene::Screen& screen, WindowControls& window)
        : m_input(input), m_screen(screen), m_window(window) {}

    void Handle(const SDL_Event& event);
    // Where the navigation keys go; without it they do nothing.
    void SetKeyNavigation(scene::KeyNavigation* keys) { m_keys = keys; }
    // Once a frame, after the events: text input follows the focus.
    void UpdateTextInput();

private:
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void HandleKey(const SDL_KeyboardEvent& event);
    void Navigate(scene::NavigationKey key);
    static int NumberOf(SDL_Keycode code);
    void Press(int x, int y);
    float ToPixels(int points) const;

    scene::InputDispatcher& m_input;
    const scene::Screen& m_screen;
    WindowControls& m_window;
    scene::KeyNavigation* m_keys = nullptr;
    bool m_dragging = false;
    bool m_textInputOn = false;
    float m_lastX = 0, m_lastY = 0;
    float m_pointerX = 0, m_pointerY = 0;
};

}  // namespace zenarch::sdl
