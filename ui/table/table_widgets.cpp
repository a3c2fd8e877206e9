/*
 * Dresses the table's buttons, labels and panels in one shared look. The helpers keep no state:
 * they find a background by its child name and a button's text as its first label child, so later
 * calls work on what DressButton set up. DressButton comes first, because SetButtonText measures
 * against the button's current size and ShowButtonEnabled recolours only a background that already
 * exists.
 */
#include "ui/table/table_widgets.h"

#include "ui/table/table_look.h"

namespace zenarch::table_look {
namespace {

// A button's text: its first label child, whatever its script calls it.
scene::Label* LabelOf(scene::Button& button) {
    for (const auto& child : button.Children())
        if (auto* label = child->As<scene::Label>()) return label;
    return nullptr;
}

}  // namespace

scene::Sprite& AddBackground(scene::Element& parent, const std::string& sprite, scene::Vec2 size) {
    // A background that is found is reused, so calling again changes picture and size without
    // stacking sprites.
    scene::Sprite* background = parent.Find<scene::Sprite>(BACKGROUND);
    if (!background) background = &parent.AddChild<scene::Sprite>(BACKGROUND, sprite);
    background->SetSpriteName(sprite);
    background->SetSize(size);
    background->SetDepth(-1);
    return *background;
}

void StyleText(scene::Label& label, float size, scene::Color color) {
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetAlignment(scene::HorizontalAlignment::Center);
}

void FitText(scene::Label& label, float size, float maxWidth) {
    label.SetFontSize(size);
    label.SetMaxWidth(maxWidth);
}

void DressButton(scene::Button& button, const std::string& sprite, scene::Vec2 size, float textSize) {
    button.SetSize(size);
    AddBackground(button, sprite, size);
    if (auto* label = LabelOf(button)) {
        StyleText(*label, textSize, TEXT_LIGHT);
        // A button 300 wide leaves its text 300 - 2 * 26 = 248 units.
        FitText(*label, textSize, size.x - 2 * BUTTON_TEXT_MARGIN);
        label->SetDepth(1);
    }
}

void SetButtonText(scene::Button& button, const std::string& text, float textSize) {
    scene::Label* label = LabelOf(button);
    if (!label) return;
    label->SetText(text);
    FitText(*label, textSize, button.Size().x - 2 * BUTTON_TEXT_MARGIN);
}

// Only the look changes here, not whether the button reacts to a press.
void ShowButtonEnabled(scene::Button& button, bool enabled, const std::string& enabledSprite) {
    if (auto* background = button.Find<scene::Sprite>(BACKGROUND))
        background->SetSpriteName(enabled ? enabledSprite : DISABLED_BUTTON);
    if (auto* label = LabelOf(button)) label->SetColor(enabled ? TEXT_LIGHT : TEXT_DIM);
}

void AddPanelAnimations(scene::Panel& panel, const std::string& showName) {
    const scene::Vec2 small{PANEL_SHOW_SCALE_FROM, PANEL_SHOW_SCALE_FROM};
    // EaseOutBack overshoots before it settles, so an opening panel briefly swells past full size.
    const scene::PanelAnimation show{PANEL_SHOW_DURATION, Easing::EaseOutBack, 0.0f, small, {}};
    const scene::PanelAnimation hide{PANEL_HIDE_DURATION, Easing::EaseInQuad, 0.0f, small, {}};
    panel.AddAnimation(SHOW_ANIMATION, show);
    panel.AddAnimation(HIDE_ANIMATION, hide);
    // The test keeps the shared name from being registered twice.
    if (showName != SHOW_ANIMATION) panel.AddAnimation(showName, show);
}

}  // namespace zenarch::table_look
