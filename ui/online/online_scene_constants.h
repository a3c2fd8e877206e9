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

// An entry's plate is light, so that its tint is the colour that shows.
inline constexpr const char* LOBBY_PLATE_SPRITE = "Menu_Button_9Patch";
inline constexpr float LOBBY_PLATE_BORDER = 36.0f;
inline constexpr const char* LOBBY_BUBBLE_SPRITE = "StatusBubble_9Patch";
inline constexpr const char* LOBBY_SPINNER_SPRITE = "Menu_Spinner";

// The lobby's window sits over the felt, under the table's pause button.
inline constexpr Vec2 LOBBY_PANEL_SIZE{1500.0f, 760.0f};
inline constexpr Vec2 LOBBY_PANEL_POS{0.0f, 10.0f};
inline constexpr float LOBBY_SCREEN_MARGIN = 30.0f;  // kept free on each side of a narrow screen
inline constexpr float LOBBY_TEXT_MARGIN = 40.0f;    // between the window's edges and its texts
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
inline constexpr float LOBBY_CHAT_PADDING = 15.0f;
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

// ---- The online table around the lobby ---------------------------------------------------
// The joining panel, the chat, the turn timer bar, the network sign, the disconnected panel
// and the message box, in the same units.
namespace zenarch::OnlineScene {

// The joining panel: over the whole table while the room is being joined.
inline constexpr scene::Vec2 JOINING_PANEL_SIZE{1100.0f, 520.0f};
inline constexpr float JOINING_ICON_Y = 110.0f;
inline constexpr float JOINING_ICON_SIZE = 140.0f;
inline constexpr float JOINING_MESSAGE_Y = -40.0f;
inline constexpr float JOINING_MESSAGE_WRAP = 960.0f;
inline constexpr float JOINING_BUTTONS_Y = -180.0f;
inline constexpr float JOINING_BUTTON_GAP = 30.0f;
// A full turn of the loading spinner, in seconds.
inline constexpr double SPINNER_TURN_DURATION = 1.2;

// The open-chat button, left of the pause button in the top-right corner (from the
// corner to its centre).
inline constexpr scene::Vec2 CHAT_OPEN_BUTTON_FROM_TOP_RIGHT{-200.0f, -80.0f};
inline constexpr float CHAT_OPEN_BUTTON_SIZE = 96.0f;
// A disabled open-chat button is drawn faded.
inline constexpr float CHAT_OPEN_BUTTON_DISABLED_ALPHA = 0.4f;

// The chat panel: a grid of sentence buttons in a scrolling view, under a title.
inline constexpr scene::Vec2 CHAT_PANEL_SIZE{1240.0f, 760.0f};
inline constexpr float CHAT_TITLE_Y = 330.0f;
inline constexpr scene::Vec2 CHAT_VIEW_SIZE{1160.0f, 560.0f};
inline constexpr float CHAT_VIEW_Y = -40.0f;
inline constexpr int CHAT_COLUMNS = 3;
inline constexpr scene::Vec2 CHAT_BUTTON_SIZE{360.0f, 92.0f};
inline constexpr scene::Vec2 CHAT_CELL_SIZE{380.0f, 106.0f};
inline constexpr float CHAT_BUTTON_TEXT_SIZE = 34.0f;
// A locked sentence: the lock at the left, the price and its token at the right.
inline constexpr float CHAT_LOCK_SIZE = 44.0f;
inline constexpr float CHAT_LOCK_X = -145.0f;
inline constexpr float CHAT_PRICE_TEXT_SIZE = 26.0f;
inline constexpr float CHAT_PRICE_X = 110.0f;
inline constexpr float CHAT_TOKEN_SIZE = 34.0f;
inline constexpr float CHAT_TOKEN_X = 158.0f;
inline constexpr float CHAT_LOCKED_SENTENCE_X = -20.0f;
inline constexpr float CHAT_CLOSE_BUTTON_SIZE = 80.0f;
// The grid is laid out again this long after it is built and after the panel opens.
inline constexpr double CHAT_RESET_DELAY = 0.1;

// The human's turn timer bar: just over his name plate (clear of the played cards in the
// middle of the felt, of his hand and of the status tag under the plate), between the
// plate's two corner tokens; from the plate's centre.
inline constexpr scene::Vec2 PLAY_TIMER_BAR_SIZE{220.0f, 16.0f};
inline constexpr scene::Vec2 PLAY_TIMER_BAR_FROM_PLATE{-10.0f, 70.0f};

// The sign that the connection is in trouble, left of the open-chat button.
inline constexpr scene::Vec2 NETWORK_SIGN_FROM_TOP_RIGHT{-320.0f, -80.0f};
inline constexpr float NETWORK_SIGN_SIZE = 84.0f;

// The disconnected panel.
inline constexpr scene::Vec2 DISCONNECTED_PANEL_SIZE{1100.0f, 480.0f};
inline constexpr float DISCONNECTED_ICON_Y = 110.0f;
inline constexpr float DISCONNECTED_MESSAGE_Y = -30.0f;
inline constexpr float DISCONNECTED_BUTTONS_Y = -160.0f;

// The table's message box.
inline constexpr scene::Vec2 MESSAGE_BOX_SIZE{1000.0f, 380.0f};
inline constexpr float MESSAGE_TEXT_Y = 50.0f;
inline constexpr float MESSAGE_BUTTON_Y = -110.0f;

// Drawing depths in the table scene. The online table's own layer lies over the banner,
// the seats and the table's panels (4000), under the pause sheet (5000); within it the
// lobby lies lowest, and the chat panel covers the lobby and the buttons. Its covering panels (joining,
// disconnected, message box) lie in a top layer over the pause sheet and the how-to-play page (5500), under
// the loading panel of the way to the menus (6000); the message box answers them.
inline constexpr int ONLINE_LAYER_DEPTH = 4500;
inline constexpr int CHAT_BUTTON_DEPTH = 10;
inline constexpr int NETWORK_SIGN_DEPTH = 10;
inline constexpr int PLAY_TIMER_DEPTH = 50;  // over the plate's own parts
inline constexpr int LOBBY_PANEL_DEPTH = 0;
inline constexpr int CHAT_PANEL_DEPTH = 20;
inline constexpr int ONLINE_OVERLAY_DEPTH = 5800;
inline constexpr int JOINING_PANEL_DEPTH = 0;
inline constexpr int DISCONNECTED_PANEL_DEPTH = 10;
inline constexpr int MESSAGE_BOX_DEPTH = 20;

}  // namespace zenarch::OnlineScene
