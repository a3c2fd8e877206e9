/*
 * Translates SDL events into calls on the scene's input dispatcher, its key navigation and the
 * window controls. Handle is the entry point and passes key and window events to their own
 * helpers. Mouse coordinates are turned from points into pixels as they arrive, and the pointer's
 * last position is kept because wheel handling needs it later. m_dragging ties each press to one
 * release, while UpdateTextInput runs separately, after the events, to follow the focus.
 */
#include "platform/sdl/input_mapper.h"

#include "platform/scene/input_dispatcher.h"
#include "platform/scene/screen.h"

namespace zenarch::sdl {

float InputMapper::ToPixels(int points) const {
    // At 2 pixels per point, a mouse position of 100 becomes 200. The factor is asked for on each
    // call, so a window moved to another display needs no update here.
    return static_cast<float>(points) * m_window.PixelsPerPoint();
}

void InputMapper::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            m_window.Quit();
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window);
            break;
        case SDL_KEYDOWN:
            HandleKey(event.key);
            break;
        case SDL_TEXTINPUT:
            m_input.TextInput(event.text.text);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) Press(event.button.x, event.button.y);
            if (event.button.button == SDL_BUTTON_X1) m_input.BackKey();
            break;
        case SDL_MOUSEBUTTONUP:
            // A release counts only when a press began here. After a motion event has already
            // ended the drag, a late button-up therefore doesn't release twice.
            if (event.button.button == SDL_BUTTON_LEFT && m_dragging) {
                m_dragging = false;
                m_input.Release();
            }
            break;
        case SDL_MOUSEMOTION: {
            // The position is recorded even when nothing is dragged, because the wheel handler
            // uses it to find what lies under the pointer.
            m_pointerX = ToPixels(event.motion.x), m_pointerY = ToPixels(event.motion.y);
            if (!m_dragging) break;
            if (!(event.motion.state & SDL_BUTTON_LMASK)) {
                // The release happened where we could not see it (outside the window).
                m_dragging = false;
                m_input.Release();
                break;
            }
            // Sends the step since the last motion, not the distance from the press: positions
            // 200, 220 and 250 give steps of 20 and 30.
            m_input.DragPixels({m_pointerX - m_lastX, m_pointerY - m_lastY});
            m_lastX = m_pointerX, m_lastY = m_pointerY;
            break;
        }
        case SDL_MOUSEWHEEL: {
            float notches = event.wheel.preciseY;
            // SDL reports flipped scrolling with the opposite sign, so negating it gives both
            // modes one direction. The precise value keeps fractions of a notch from touchpads.
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            if (notches != 0) m_input.Wheel(m_screen.PixelToUi({m_pointerX, m_pointerY}), notches);
            break;
        }
        default:
            break;
    }
}

void InputMapper::Press(int x, int y) {
    m_lastX = m_pointerX = ToPixels(x);
    m_lastY = m_pointerY = ToPixels(y);
    // Both the last and the pointer position start at the press, so the first drag step is
    // measured from there and not from an older drag.
    m_dragging = true;
    m_input.PressPixels({m_lastX, m_lastY});
}

void InputMapper::HandleKey(const SDL_KeyboardEvent& event) {
    switch (event.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            // Holding the key sends repeated events; ignoring them makes one press go back one
            // step only.
            if (!event.repeat) m_input.BackKey();
            break;
        case SDLK_F11:
            if (!event.repeat) m_window.ToggleFullScreen();
            break;
        case SDLK_BACKSPACE:
            // Repeats are let through here, so holding the key goes on deleting. Tab and the
            // arrows repeat in the same way.
            m_input.TextBackspace();
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            // A focused text field takes Enter; otherwise it presses the highlighted control.
            if (!event.repeat && !m_input.TextSubmit()) Navigate(scene::NavigationKey::Activate);
            break;
        case SDLK_TAB:
            Navigate((event.keysym.mod & KMOD_SHIFT) ? scene::NavigationKey::Previous
                                                     : scene::NavigationKey::Next);
            break;
        case SDLK_UP:
            Navigate(scene::NavigationKey::Up);
            break;
        case SDLK_DOWN:
            Navigate(scene::NavigationKey::Down);
            break;
        case SDLK_LEFT:
            Navigate(scene::NavigationKey::Left);
            break;
        case SDLK_RIGHT:
            Navigate(scene::NavigationKey::Right);
            break;
        case SDLK_SPACE:
            // While a name is typed, Space and the digits are its text, not the table's keys.
            if (!event.repeat && !m_input.FocusedLabel()) Navigate(scene::NavigationKey::Space);
            break;
        case SDLK_h:
            if (!event.repeat && !m_input.FocusedLabel()) Navigate(scene::NavigationKey::Hint);
            break;
        default:
            // Key 3 gives Number1 + 3 - 1, the third value of the group, so Number1 to Number4
            // must stay consecutive in NavigationKey. Zero means another key and is ignored.
            if (const int number = NumberOf(event.keysym.sym);
                number > 0 && !event.repeat && !m_input.FocusedLabel())
                Navigate(static_cast<scene::NavigationKey>(static_cast<int>(scene::NavigationKey::Number1) +
                                                           number - 1));
            break;
    }
}

// 1 to 4 on the main row or the keypad; 0 for any other key.
int InputMapper::NumberOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_1:
        case SDLK_KP_1:
            return 1;
        case SDLK_2:
        case SDLK_KP_2:
            return 2;
        case SDLK_3:
        case SDLK_KP_3:
            return 3;
        case SDLK_4:
        case SDLK_KP_4:
            return 4;
        default:
            return 0;
    }
}

void InputMapper::Navigate(scene::NavigationKey key) {
    // Keys are dropped while no navigation is set. The pointer is not owned, so whoever set it
    // must clear it before the object goes away.
    if (m_keys) m_keys->Press(key);
}

void InputMapper::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Minimising can also take the focus away, so the same pause may be announced twice in
            // a row; resuming can repeat likewise.
            m_input.ApplicationPause(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            m_input.ApplicationPause(false);
            break;
        default:
            break;
    }
}

void InputMapper::UpdateTextInput() {
    const bool wanted = m_input.FocusedLabel() != nullptr;
    // Acts only on a change, so calling this every frame doesn't restart text input each time.
    if (wanted == m_textInputOn) return;
    m_textInputOn = wanted;
    if (wanted)
        m_window.StartTextInput();
    else
        m_window.StopTextInput();
}

}  // namespace zenarch::sdl
