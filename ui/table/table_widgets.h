#pragma once

#include <string>

#include "platform/scene/button.h"
#include "platform/scene/label.h"
#include "platform/scene/panel.h"
#include "platform/scene/sprite.h"

// Small helpers that give the table's scripts their look: backgrounds behind panels and
// buttons, text styles, and the show and hide animations every panel of the table shares.
namespace zenarch::table_look {

inline constexpr const char* BACKGROUND = "Background";
inline constexpr const char* SHOW_ANIMATION = "MainShowUp";
inline constexpr const char* HIDE_ANIMATION = "MainHide";

inline constexpr const char* GREEN_BUTTON = "ButtonGreen_9Patch";
inline constexpr const char* BLUE_BUTTON = "ButtonBlue_9Patch";
inline constexpr const char* RED_BUTTON = "ButtonRed_9Patch";
inline constexpr const char* DISABLED_BUTTON = "ButtonDisabled_9Patch";
inline constexpr const char* PANEL_FRAME = "TablePanel_9Patch";

// A picture behind the other children of `parent` (depth -1), filling `size`.
scene::Sprite& AddBackground(scene::Element& parent, const std::string& sprite, scene::Vec2 size);

// A label in the table's type: light text of the given size, centred.
void StyleText(scene::Label& label, float size, scene::Color color);

// Sets `label` at `size`, or smaller when its widest line would run past `maxWidth`, so a
// long text (a name, a French label) stays whole inside its box.
void FitText(scene::Label& label, float size, float maxWidth);

// The label of a button keeps this margin from the button's left and right edges.
inline constexpr float BUTTON_TEXT_MARGIN = 26.0f;
// Sets a button's label anew and fits it inside the button's margins.
void SetButtonText(scene::Button& button, const std::string& text, float textSize);

// Gives a button its size, a nine-patch background ("Background") and its label's style;
// the label is the button's first label child, when it has one.
void DressButton(scene::Button& button, const std::string& sprite, scene::Vec2 size, float textSize);

// A button that cannot be pressed looks it: the grey background instead of its own.
void ShowButtonEnabled(scene::Button& button, bool enabled, const std::string& enabledSprite);

// The animations every panel of the table uses: it grows and fades in, and shrinks and
// fades out a little faster, under SHOW_ANIMATION and HIDE_ANIMATION (and `showName`
// too, when a panel's script asks for a name of its own).
void AddPanelAnimations(scene::Panel& panel, const std::string& showName = SHOW_ANIMATION);

}  // namespace zenarch::table_look
