#pragma once

#include <functional>
#include <string>

#include "platform/scene/element.h"

namespace zenarch::scene {

// A rectangle that acts when pressed (on touch down, not on release: the game acts on
// press). A button that is not interactable still takes the press, so that a greyed button
// never lets a tap through to what lies below, but it does nothing with it.
class Button : public Element {
public:
    explicit Button(std::string name = {});
    ElementKind Kind() const override { return ElementKind::Button; }

    void SetOnPress(std::function<void()> handler) { m_onPress = std::move(handler); }
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }

    // What a press does; also callable by tests and scripts. Returns whether it acted.
    bool Press();
    void HandlePress() override { Press(); }

private:
    std::function<void()> m_onPress;
    bool m_interactable = true;
};

}  // namespace zenarch::scene
