/*
 * Builds the controls that menu screens share from the scene graph's buttons, sprites and labels.
 * MenuButton and MenuToggle create their parts as named children in their constructors and keep
 * pointers to them, through which later calls change the text or redraw. The Add functions create
 * an element under a given parent, place and style it, and return a reference so that the caller
 * can adjust it further.
 */
#include "ui/menus/menu_widgets.h"

namespace zenarch::menus {
namespace {

Color PlateColor(ButtonStyle style) {
    switch (style) {
        case ButtonStyle::Primary:
            return BUTTON_PRIMARY;
        case ButtonStyle::Secondary:
            return BUTTON_SECONDARY;
        case ButtonStyle::Quiet:
            return BUTTON_QUIET;
    }
    // Reached only by a value outside the enumerators above; a new style needs its own case.
    return BUTTON_PRIMARY;
}

Color TextColor(ButtonStyle style) { return style == ButtonStyle::Quiet ? TEXT_LIGHT : TEXT_DARK; }

// Big enough for every screen the window can take, so that a full-screen layer stays full
// screen when the window is made wider.
constexpr Vec2 FULL_SCREEN_SIZE{4000.0f, 1080.0f};

}  // namespace

MenuButton::MenuButton(std::string name, std::string text, Vec2 size, ButtonStyle style)
    : scene::Button(std::move(name)) {
    SetSize(size);
    m_background = &AddChild<scene::Sprite>("Background", SPRITE_BUTTON);
    m_background->SetSize(size);
    m_background->SetTint(PlateColor(style));
    m_background->SetNinePatchBorder({BUTTON_NINE_PATCH_BORDER, BUTTON_NINE_PATCH_BORDER,
                                      BUTTON_NINE_PATCH_BORDER, BUTTON_NINE_PATCH_BORDER});
    m_label = &AddChild<scene::Label>("Label", std::move(text));
    // The height picks the font: a choice button 300 high gets 150, the usual button 112 high gets
    // 44.
    m_label->SetFontSize(size.y >= CHOICE_BUTTON_SIZE.y ? CHOICE_FONT_SIZE : BUTTON_FONT_SIZE);
    m_label->SetColor(TextColor(style));
    // Text wraps inside the border on both sides: a button 600 wide leaves 600 - 2 * 36 = 528.
    m_label->SetWrapWidth(size.x - 2 * BUTTON_NINE_PATCH_BORDER);
    m_label->SetDepth(1);
}

void MenuButton::SetEnabled(bool enabled) {
    SetInteractable(enabled);
    SetAlpha(enabled ? 1.0f : DISABLED_ALPHA);
}

MenuToggle::MenuToggle(std::string name) : scene::Button(std::move(name)) {
    SetSize(TOGGLE_SIZE);
    m_track = &AddChild<scene::Sprite>("Track", SPRITE_TOGGLE_TRACK);
    m_track->SetSize(TOGGLE_SIZE);
    // Borders of half the height, 38, keep both ends unstretched and leave 150 - 76 = 74 units
    // between them to stretch.
    m_track->SetNinePatchBorder({TOGGLE_SIZE.y / 2, TOGGLE_SIZE.y / 2, TOGGLE_SIZE.y / 2, TOGGLE_SIZE.y / 2});
    m_knob = &AddChild<scene::Sprite>("Knob", SPRITE_TOGGLE_KNOB);
    m_knob->SetSize(TOGGLE_SIZE.y - 12, TOGGLE_SIZE.y - 12);
    m_knob->SetDepth(1);
    SetOnPress([this] { Flip(); });
    Redraw();
}

void MenuToggle::SetIsOn(bool isOn) {
    m_isOn = isOn;
    Redraw();
}

void MenuToggle::SetEnabled(bool enabled) {
    SetInteractable(enabled);
    SetAlpha(enabled ? 1.0f : DISABLED_ALPHA);
}

void MenuToggle::Flip() {
    // The value changes before the handler runs, so a handler that asks IsOn() gets the value it
    // was passed.
    SetIsOn(!m_isOn);
    if (m_onChanged) m_onChanged(m_isOn);
}

void MenuToggle::Redraw() {
    // The knob's centre moves (150 - 76) / 2 = 37 units either way. With its half width of 32 it
    // ends at 69, 6 units short of the track's end at 75.
    const float travel = (TOGGLE_SIZE.x - TOGGLE_SIZE.y) / 2;
    m_knob->SetPosition(m_isOn ? travel : -travel, 0);
    m_track->SetTint(m_isOn ? ACCENT_GOLD : Color::FromBytes(120, 132, 126));
}

MenuButton& AddMenuButton(scene::Element& parent, std::string name, std::string text, Vec2 position,
                          std::function<void()> onPress, ButtonStyle style, Vec2 size) {
    auto& button = parent.AddChild<MenuButton>(std::move(name), std::move(text), size, style);
    button.SetPosition(position);
    button.SetOnPress(std::move(onPress));
    return button;
}

scene::Label& AddMenuLabel(scene::Element& parent, std::string name, std::string text, Vec2 position,
                           float fontSize, Color color) {
    auto& label = parent.AddChild<scene::Label>(std::move(name), std::move(text));
    label.SetPosition(position);
    label.SetFontSize(fontSize);
    label.SetColor(color);
    return label;
}

scene::Sprite& AddMenuSprite(scene::Element& parent, std::string name, std::string spriteName, Vec2 position,
                             Vec2 size, Color tint) {
    auto& sprite = parent.AddChild<scene::Sprite>(std::move(name), std::move(spriteName));
    sprite.SetPosition(position);
    sprite.SetSize(size);
    sprite.SetTint(tint);
    return sprite;
}

scene::Label& AddTextField(scene::Element& parent, std::string name, Vec2 position, Vec2 size,
                           std::size_t maxLength) {
    // The plate is a sibling of the label, not its parent, so moving the returned label alone
    // leaves the plate behind.
    auto& plate = AddMenuSprite(parent, name + "Field", SPRITE_FIELD, position, size, FIELD_FILL);
    plate.SetNinePatchBorder({24, 24, 24, 24});
    auto& label = parent.AddChild<scene::Label>(std::move(name));
    label.SetPosition(position);
    // A fixed box keeps the field the same size whatever is typed, with 20 units free at each
    // side.
    label.SetAutoSize(false);
    label.SetSize(size.x - 40, size.y);
    label.SetFontSize(BUTTON_FONT_SIZE);
    label.SetColor(TEXT_DARK);
    label.SetEditable(true);
    label.SetMaxLength(maxLength);
    label.SetDepth(1);
    return label;
}

scene::Sprite& AddBlocker(scene::Element& parent, std::string name, Color tint) {
    auto& blocker = AddMenuSprite(parent, std::move(name), SPRITE_SOLID, {0, 0}, FULL_SCREEN_SIZE, tint);
    blocker.SetInteractive(true);
    return blocker;
}

}  // namespace zenarch::menus
