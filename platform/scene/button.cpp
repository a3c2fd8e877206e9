#include "platform/scene/button.h"

namespace zenarch::scene {

Button::Button(std::string name) : Element(std::move(name)) { SetInteractive(true); }

bool Button::Press() {
    if (!m_interactable || !m_onPress || !ActiveInHierarchy() || IsDestroyed()) return false;
    // A copy: the handler may replace itself or destroy the button while it runs.
    const std::function<void()> handler = m_onPress;
    handler();
    return true;
}

}  // namespace zenarch::scene
