#pragma once

#include <functional>
#include <string>

#include "platform/scene/button.h"
#include "platform/scene/grid.h"
#include "platform/scene/label.h"
#include "platform/scene/panel.h"
#include "platform/scene/sprite.h"

namespace zenarch::online_look {

// The online table's panels share one look: the table dimmed behind them (taps stop
// there), a framed box with a sign above a message, and a centred row of buttons.

// Dims the whole screen behind `panel` and frames `size` in the middle; the panel takes
// every tap on the screen.
void DressCoveringPanel(scene::Panel& panel, scene::Vec2 screenSize, scene::Vec2 size);

// The message: light text, wrapped inside the box.
scene::Label& AddMessage(scene::Element& parent, float y, float wrapWidth);

// A centred row of buttons at height `y`.
scene::Grid& AddButtonRow(scene::Element& parent, float y);

// A button of the table's look in `row`, labelled with `text`, calling `press`.
scene::Button& AddRowButton(scene::Grid& row, const char* name, const std::string& text, const char* sprite,
                            std::function<void()> press);

// A square sign (a sprite) centred at height `y`.
scene::Sprite& AddSign(scene::Element& parent, const char* name, const char* sprite, float y, float size);

}  // namespace zenarch::online_look
