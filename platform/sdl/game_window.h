#pragma once

#include <memory>
#include <string>

#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/window_placement.h"

namespace zenarch {
class PreferencesStore;
}

namespace zenarch::sdl {

class SpriteLibrary;

// The game's window and its renderer: titled "Zenarch", resizable, in real pixels on
// high-density screens, F11 for full screen, and opened again where it was closed.
class GameWindow {
public:
    static constexpr const char* TITLE = "Zenarch";
    static constexpr const char* ICON_SPRITE = "AppIcon";

    // Needs video started. Null with SDL's reason in `error` when no window can be made.
    static std::unique_ptr<GameWindow> Open(PreferencesStore& preferences, SpriteLibrary& sprites,
                                            std::string* error);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    SDL_Window* Window() const { return m_window.get(); }
    SDL_Renderer* Renderer() const { return m_renderer.get(); }
    Uint32 Id() const { return SDL_GetWindowID(m_window.get()); }

    // The drawable size in pixels (larger than the window's size in points on a
    // high-density screen).
    void OutputSize(int* width, int* height) const;
    // Mouse positions come in points; the scene is drawn in pixels.
    float PixelsPerPoint() const;

    void ToggleFullScreen();
    bool IsFullScreen() const;
    // Follows moves and resizes, so that the windowed size and place are known at close.
    void OnWindowEvent(const SDL_WindowEvent& event);
    // Stores the placement and flushes the store.
    void SavePlacement();

private:
    GameWindow(PreferencesStore& preferences) : m_preferences(preferences) {}
    void SetIcon(SpriteLibrary& sprites);
    void NoteWindowedPlacement();

    PreferencesStore& m_preferences;
    WindowPtr m_window;
    RendererPtr m_renderer;
    WindowPlacement m_placement;
};

}  // namespace zenarch::sdl
