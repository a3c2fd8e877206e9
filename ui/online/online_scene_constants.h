#pragma once

#include <array>

#include "platform/scene/geometry.h"

// The look of the online table's panels: sizes, places, colours and durations, named once.
// Lengths are UI units (the virtual screen is 1080 high, origin at the centre, y up);
// durations are seconds.
namespace zenarch::online_look {

using scene::Color;
using scene::Vec2;

// ---- The lobby ---------------------------------------------------------------------------

// The lobby's window sits over the felt, under the table's pause button.
inline constexpr Vec2 LOBBY_PANEL_SIZE{1500.0f, 760.0f};
inline constexpr Vec2 LOBBY_PANEL_POS{0.0f, 10.0f};
inline constexpr float LOBBY_SCREEN_MARGIN = 30.0f;  // kept free on each side of a narrow screen
inline constexpr float LOBBY_HEADER_Y = 310.0f;
inline constexpr float LOBBY_HEADER_SIZE = 50.0f;
// The four seats' entries, side by side in game order.
inline constexpr float LOBBY_ENTRIES_Y = 110.0f;
inline constexpr float LOBBY_ENTRY_SPACING = 340.0f;
inline constexpr Vec2 LOBBY_ENTRY_SIZE{300.0f, 120.0f};
inline constexpr float LOBBY_ENTRY_TEXT_SIZE = 36.0f;
inline constexpr float LOBBY_ENTRY_TEXT_WIDTH = 260.0f;  // longer names are set smaller
// A person's entry is warm, a computer's seat number stays on a quiet slate.
inline constexpr Color LOBBY_HUMAN_COLOR = Color::FromBytes(0x2f, 0x9e, 0x5b);
inline constexpr Color LOBBY_COMPUTER_COLOR = Color::FromBytes(0x5a, 0x66, 0x75);
// An entry's chat sentence floats just above it.
inline constexpr Vec2 LOBBY_CHAT_POS{0.0f, 108.0f};
inline constexpr Vec2 LOBBY_CHAT_SIZE{320.0f, 80.0f};
inline constexpr float LOBBY_CHAT_TEXT_SIZE = 26.0f;
// The waiting line, the join timer beside the spinner, then "Or" and the start button.
inline constexpr float LOBBY_WAITING_Y = -70.0f;
inline constexpr float LOBBY_WAITING_SIZE = 44.0f;
inline constexpr Vec2 LOBBY_SPINNER_POS{0.0f, -170.0f};
inline constexpr float LOBBY_SPINNER_SIZE = 90.0f;
inline constexpr Vec2 LOBBY_TIMER_POS{0.0f, -170.0f};
inline constexpr float LOBBY_TIMER_SIZE = 34.0f;
inline constexpr float LOBBY_OR_Y = -150.0f;
inline constexpr float LOBBY_OR_SIZE = 34.0f;
inline constexpr Vec2 LOBBY_START_POS{0.0f, -260.0f};
inline constexpr Vec2 LOBBY_BUTTON_SIZE{360.0f, 100.0f};
inline constexpr Vec2 LOBBY_EXIT_POS{560.0f, 310.0f};
inline constexpr Vec2 LOBBY_EXIT_SIZE{240.0f, 80.0f};
inline constexpr float LOBBY_BUTTON_TEXT_SIZE = 36.0f;
inline constexpr Vec2 LOBBY_LOADING_POS{0.0f, 110.0f};
inline constexpr float LOBBY_LOADING_SIZE = 40.0f;  // the loading word's size
// One turn of the spinner takes this long; it turns as long as it shows.
inline constexpr float LOBBY_SPINNER_TURN_SECONDS = 1.2f;

}  // namespace zenarch::online_look
