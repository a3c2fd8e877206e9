#include "platform/sdl/input_mapper.h"

#include <optional>

#include "platform/scene/input_dispatcher.h"
#include "platform/scene/screen.h"

namespace zenarch::sdl {

float InputMapper::ToPixels(int points) const {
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
            if (event.button.button == SDL_BUTTON_LEFT && m_dragging) {
                m_dragging = false;
                m_input.Release();
            }
            break;
        case SDL_MOUSEMOTION: {
            m_pointerX = ToPixels(event.motion.x), m_pointerY = ToPixels(event.motion.y);
            if (!m_dragging) break;
            if (!(event.motion.state & SDL_BUTTON_LMASK)) {
                // The release happened where we could not see it (outside the window).
                m_dragging = false;
                m_input.Release();
                break;
            }
            m_input.DragPixels({m_pointerX - m_lastX, m_pointerY - m_lastY});
            m_lastX = m_pointerX, m_lastY = m_pointerY;
            break;
        }
        case SDL_MOUSEWHEEL: {
            float notches = event.wheel.preciseY;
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
    m_dragging = true;
    m_input.PressPixels({m_lastX, m_lastY});
}

namespace {

// Keys that act once per press; arrows repeat while held, as a highlight should move.
std::optional<scene::GameKey> GameKeyOf(SDL_Keycode code, bool repeat) {
    using scene::GameKey;
    switch (code) {
        case SDLK_LEFT:
            return GameKey::Left;
        case SDLK_RIGHT:
            return GameKey::Right;
        case SDLK_UP:
            return GameKey::Up;
        case SDLK_DOWN:
            return GameKey::Down;
        default:
            break;
    }
    if (repeat) return std::nullopt;
    switch (code) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return GameKey::Enter;
        case SDLK_SPACE:
            return GameKey::Space;
        case SDLK_1:
        case SDLK_KP_1:
            return GameKey::Digit1;
        case SDLK_2:
        case SDLK_KP_2:
            return GameKey::Digit2;
        case SDLK_3:
        case SDLK_KP_3:
            return GameKey::Digit3;
        case SDLK_4:
        case SDLK_KP_4:
            return GameKey::Digit4;
        default:
            return std::nullopt;
    }
}

}  // namespace

void InputMapper::HandleKey(const SDL_KeyboardEvent& event) {
    // While a name is being typed, the keyboard belongs to the text field.
    if (!m_input.FocusedLabel()) {
        if (const auto key = GameKeyOf(event.keysym.sym, event.repeat != 0)) {
            m_input.Key(*key);
            return;
        }
    }
    switch (event.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            if (!event.repeat) m_input.BackKey();
            break;
        case SDLK_F11:
            if (!event.repeat) m_window.ToggleFullScreen();
            break;
        case SDLK_BACKSPACE:
            m_input.TextBackspace();
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            if (!event.repeat) m_input.TextSubmit();
            break;
        default:
            break;
    }
}

void InputMapper::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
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
    if (wanted == m_textInputOn) return;
    m_textInputOn = wanted;
    if (wanted)
        m_window.StartTextInput();
    else
        m_window.StopTextInput();
}

}  // namespace zenarch::sdl
