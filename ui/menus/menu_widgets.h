#pragma once

#include <functional>
#include <string>

#include "platform/scene/button.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "ui/menus/menu_scene_constants.h"

// The few controls every menu screen is made of, built on the scene graph's elements.
namespace zenarch::menus {

enum class ButtonStyle { Primary, Secondary, Quiet };

// A button drawn as a rounded plate with a centred label. Its children are "Background"
// and "Label", so that tests and scripts can read what it says.
class MenuButton : public scene::Button {
public:
    MenuButton(std::string name, std::string text, Vec2 size, ButtonStyle style);

    scene::Label& TextLabel() { return *m_label; }
    scene::Sprite& Background() { return *m_background; }
    void SetText(std::string text) { m_label->SetText(std::move(text)); }
    const std::string& Text() const { return m_label->Text(); }
    // Greyed and inert, or usable again.
    void SetEnabled(bool enabled);

private:
    scene::Sprite* m_background;
    scene::Label* m_label;
};

// A two-state switch: a track with a knob on the left (off) or right (on). A press flips
// it and reports the new value; a disabled switch is greyed and ignores presses.
class MenuToggle : public scene::Button {
public:
    using ChangeHandler = std::function<void(bool isOn)>;

    explicit MenuToggle(std::string name);

    bool IsOn() const { return m_isOn; }
    // Sets the value without reporting it (screens set their switches when shown).
    void SetIsOn(bool isOn);
    void SetOnValueChanged(ChangeHandler handler) { m_onChanged = std::move(handler); }
    void SetEnabled(bool enabled);

private:
    void Flip();
    void Redraw();

    scene::Sprite* m_track;
    scene::Sprite* m_knob;
    ChangeHandler m_onChanged;
    bool m_isOn = false;
};

// Adds a button under `parent` at `position`, calling `onPress` when pressed.
MenuButton& AddMenuButton(scene::Element& parent, std::string name, std::string text, Vec2 position,
                          std::function<void()> onPress, ButtonStyle style = ButtonStyle::Primary,
                          Vec2 size = BUTTON_SIZE);

// A label of the menus' look: light text of the given size.
scene::Label& AddMenuLabel(scene::Element& parent, std::string name, std::string text, Vec2 position,
                           float fontSize = BODY_FONT_SIZE, Color color = TEXT_LIGHT);

// A sprite of a given size.
scene::Sprite& AddMenuSprite(scene::Element& parent, std::string name, std::string spriteName, Vec2 position,
                             Vec2 size, Color tint = Color::White());

// An editable one-line text field on a white plate; the label is named `name` and typing
// goes to it once it has the focus. Returns the label.
scene::Label& AddTextField(scene::Element& parent, std::string name, Vec2 position, Vec2 size,
                           std::size_t maxLength);

// A full-screen rectangle that takes every press, so that nothing under a modal layer can
// be pressed; `tint` colours it (a dim backdrop, or the menus' background).
scene::Sprite& AddBlocker(scene::Element& parent, std::string name, Color tint);

}  // namespace zenarch::menus
