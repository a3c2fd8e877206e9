#pragma once

#include <array>

#include "platform/scene/easing.h"
#include "platform/scene/geometry.h"

// The look of the table scene: sizes, places, colours, scales and the details of its motion,
// named once. Lengths are UI units (the virtual screen is 1080 high, origin at the centre,
// y up); durations are seconds. The card art under assets/sprites/cards/ is drawn for the
// card layout below (scripts/art/cards.py holds the same numbers in card units).
namespace zenarch::table_look {

using scene::Color;
using scene::Easing;
using scene::Vec2;

// One entry per card size setting, from LARGE (100 %) to XXSMALL (20 %).
inline constexpr int INTERFACE_SCALE_COUNT = 5;
using PerScale = std::array<float, INTERFACE_SCALE_COUNT>;

// ---- The card --------------------------------------------------------------------------

inline constexpr Vec2 CARD_SIZE{250.0f, 350.0f};
inline constexpr float SUIT_NATURAL_SIZE = 72.0f;
inline constexpr float CORNER_SUIT_RATIO = 0.35f;  // the corner suit's share of its natural size
inline constexpr float PIP_SIZE = 54.0f;
inline constexpr float ACE_PIP_SCALE = 1.8f;  // an ace's lone pip is drawn large, as aces are
// The corners, for the top-left one (the others mirror it): the letter above the suit on
// a paper patch that keeps pips and pictures out of the index.
inline constexpr Vec2 CORNER_LETTER_POS{-96.0f, 131.0f};
inline constexpr float CORNER_LETTER_SIZE = 50.0f;
inline constexpr float TEN_LETTER_RATIO = 0.8f;  // "10" is set smaller so that it fits the index
inline constexpr Vec2 CORNER_SUIT_POS{-96.0f, 89.0f};
inline constexpr Vec2 CORNER_PATCH_POS{-96.0f, 119.0f};
inline constexpr Vec2 CORNER_PATCH_SIZE{48.0f, 96.0f};

// The 15 pip positions about the card's centre: three columns, the rows of the pip field
// (top, a third, middle, two thirds, bottom) and the inner top and bottom of the centre.
inline constexpr float PIP_COLUMN = 53.0f;
inline constexpr float PIP_ROW_TOP = 95.0f;
// clang-format off
inline constexpr std::array<Vec2, 15> PIP_POSITIONS{{
    {-PIP_COLUMN, PIP_ROW_TOP}, {0, PIP_ROW_TOP}, {PIP_COLUMN, PIP_ROW_TOP},     // 0 1 2
    {0, 53.2f},                                                                  // 3
    {-PIP_COLUMN, 31.7f}, {PIP_COLUMN, 31.7f},                                   // 4 5
    {-PIP_COLUMN, 0}, {0, 0}, {PIP_COLUMN, 0},                                   // 6 7 8
    {-PIP_COLUMN, -31.7f}, {PIP_COLUMN, -31.7f},                                 // 9 10
    {0, -53.2f},                                                                 // 11
    {-PIP_COLUMN, -PIP_ROW_TOP}, {0, -PIP_ROW_TOP}, {PIP_COLUMN, -PIP_ROW_TOP},  // 12 13 14
}};
// clang-format on
// Pips from position 9 on lie below the middle row and are printed upside down.
inline constexpr int FIRST_TURNED_PIP = 9;

// Court cards: the framed panel and the two halves of the figure, meeting on its centre line.
inline constexpr Vec2 FIGURE_PANEL_SIZE{142.0f, 306.0f};
inline constexpr Vec2 FIGURE_SIZE{134.0f, 144.4f};
inline constexpr Vec2 FIGURE_SUIT_POS{-53.0f, 133.0f};  // beside the upper figure; mirrored below
inline constexpr float FIGURE_SUIT_SIZE = 24.0f;

inline constexpr Color RED_CARD_COLOR = Color::FromBytes(0xc8, 0x10, 0x2e);
inline constexpr Color BLACK_CARD_COLOR = Color::FromBytes(0x17, 0x17, 0x1c);

// ---- Motion ----------------------------------------------------------------------------

inline constexpr Easing HAND_SCALE_EASING = Easing::EaseInOutQuad;
inline constexpr Easing CARD_RAISE_EASING = Easing::EaseOutCubic;
// Dealt cards slide into their cells, and a hand closes up after a play, in this time.
inline constexpr float HAND_SLIDE_DURATION = 0.12f;
// A dealt card grows out of the hand's middle as it appears.
inline constexpr float DEAL_POP_SCALE = 0.55f;
inline constexpr float DEAL_POP_DURATION = 0.14f;
inline constexpr Easing CARD_FLIGHT_EASING = Easing::EaseOutCubic;
// A laid card leaves its seat smaller and straight, and lands at the table's size, askew.
inline constexpr float FLIGHT_START_SCALE = 0.7f;
inline constexpr Easing TRICK_SWEEP_EASING = Easing::EaseInQuad;
// A press on a grey card shakes it: so many degrees each way, a step each.
inline constexpr float SHAKE_ANGLE = 7.0f;
inline constexpr float SHAKE_STEP_DURATION = 0.05f;
// The play to beat lands nearly upright so it can be read; the paper of the plays under it
// goes grey.
inline constexpr int TOP_PLAY_MAX_ANGLE = 6;
inline constexpr Color DIMMED_PAPER = Color::FromBytes(0xa8, 0xa8, 0xa4);
inline constexpr Easing BANNER_DROP_EASING = Easing::EaseOutBack;
inline constexpr Easing BANNER_EXIT_EASING = Easing::EaseInBack;
inline constexpr Easing PAUSE_SHEET_EASING = Easing::EaseInOutQuad;
inline constexpr float PANEL_SHOW_DURATION = 0.25f;
inline constexpr float PANEL_HIDE_DURATION = 0.18f;
inline constexpr float PANEL_SHOW_SCALE_FROM = 0.85f;

// ---- The table ---------------------------------------------------------------------------

// The middle of the felt table, which the background picture draws 84 % of the screen's
// width wide and 860 high (scripts/art/table.py, TABLE_BOX).
inline constexpr float TABLE_CENTRE_Y = 40.0f;
inline constexpr float REVOLUTION_TOKEN_SIZE = 120.0f;
inline constexpr Vec2 REVOLUTION_TOKEN_FROM_TOP_LEFT{120.0f, -120.0f};
inline constexpr float PAUSE_BUTTON_SIZE = 96.0f;
inline constexpr Vec2 PAUSE_BUTTON_FROM_TOP_RIGHT{-80.0f, -80.0f};
inline constexpr Vec2 KEYBOARD_HIGHLIGHT_SIZE{262.0f, 362.0f};

// ---- Seats -------------------------------------------------------------------------------

// The other seats sit on an ellipse round the felt, at angles chosen per player count so
// that turn order runs from the human's left, over the top, to his right.
inline constexpr float SEAT_RING_X_SHARE = 0.42f;  // of the screen's width
inline constexpr float SEAT_RING_MAX_X = 800.0f;
inline constexpr float SEAT_RING_Y = 392.0f;
// The human's plate, from the screen's left edge and from his seat's anchor.
inline constexpr Vec2 HUMAN_PLATE_FROM_LEFT{230.0f, 110.0f};
inline constexpr Vec2 SEAT_PLATE_SIZE{290.0f, 104.0f};
inline constexpr Vec2 SEAT_GLOW_SIZE{318.0f, 130.0f};
inline constexpr float SEAT_AVATAR_SIZE = 84.0f;
inline constexpr Vec2 SEAT_AVATAR_POS{-95.0f, 0.0f};
inline constexpr Vec2 SEAT_NAME_POS{30.0f, 20.0f};
inline constexpr float SEAT_NAME_SIZE = 30.0f;
inline constexpr float SEAT_NAME_WIDTH = 180.0f;  // longer names are set smaller
inline constexpr Vec2 SEAT_COUNT_ICON_POS{-14.0f, -22.0f};
inline constexpr float SEAT_COUNT_ICON_SIZE = 40.0f;
inline constexpr Vec2 SEAT_COUNT_POS{30.0f, -22.0f};
inline constexpr float SEAT_COUNT_SIZE = 28.0f;
inline constexpr Vec2 DEALER_TOKEN_POS{132.0f, 44.0f};
inline constexpr float DEALER_TOKEN_SIZE = 54.0f;
inline constexpr Vec2 DISCONNECTED_TOKEN_POS{-132.0f, 44.0f};
inline constexpr float DISCONNECTED_TOKEN_SIZE = 44.0f;
// The short status ("Pass", a title) hangs under the plate on a small tag.
inline constexpr Vec2 SEAT_STATE_POS{0.0f, -74.0f};
// ... or, for the seats low on the ring, over the plate and clear of its title badge.
inline constexpr Vec2 SEAT_STATE_ABOVE_POS{0.0f, 106.0f};
inline constexpr float SEAT_STATE_SIZE = 28.0f;
inline constexpr Vec2 SEAT_STATE_PADDING{26.0f, 12.0f};

// ---- Banner, bubbles, panels ------------------------------------------------------------

inline constexpr Vec2 BANNER_SIZE{900.0f, 120.0f};
inline constexpr float BANNER_TEXT_SIZE = 52.0f;
inline constexpr Vec2 BUBBLE_SIZE{340.0f, 100.0f};
inline constexpr Vec2 BUBBLE_TAIL_SIZE{40.0f, 30.0f};
inline constexpr float BUBBLE_TEXT_SIZE = 28.0f;
inline constexpr float BUBBLE_PADDING = 22.0f;
inline constexpr float BUTTON_TEXT_SIZE = 36.0f;
inline constexpr float MULTI_CARD_COUNT_SIZE = 34.0f;
inline constexpr float PANEL_TEXT_SIZE = 38.0f;
inline constexpr Vec2 EXCHANGE_PANEL_SIZE{1040.0f, 290.0f};
inline constexpr Vec2 SCORE_PANEL_SIZE{1600.0f, 824.0f};  // clear of the pause button above it
inline constexpr Vec2 SCORE_TITLE_SIZE{1100.0f, 110.0f};
inline constexpr float PAUSE_TITLE_FROM_TOP = 90.0f;
// The pause sheet's rows of buttons under its scores: the settings, then the game's.
inline constexpr float PAUSE_SETTINGS_FROM_MIDDLE = 300.0f;
inline constexpr float PAUSE_BUTTONS_FROM_MIDDLE = 420.0f;
inline constexpr Vec2 CONFIRM_PANEL_SIZE{900.0f, 330.0f};
inline constexpr float SCORE_TEXT_SIZE = 32.0f;
inline constexpr Vec2 SCORE_ROWS_VIEW{1400.0f, 380.0f};
inline constexpr float SCORE_HEADER_Y = 230.0f;
inline constexpr float SCORE_BUTTONS_Y = 350.0f;
inline constexpr Vec2 TOURNAMENT_LOADING_SIZE{1300.0f, 220.0f};
inline constexpr Vec2 TOKEN_PANEL_POS{0.0f, 305.0f};  // between the score panel's title and names
inline constexpr Vec2 TOKEN_PANEL_SIZE{760.0f, 130.0f};
inline constexpr float TOKEN_ICON_SIZE = 90.0f;
inline constexpr float TOKEN_TEXT_GAP = 20.0f;
inline constexpr float SCORE_BAR_MARGIN = 40.0f;
inline constexpr float SCORE_CELL_PADDING = 14.0f;  // between two columns' texts
inline constexpr float SCORE_ROUND_POINTS_SIZE = 28.0f;
inline constexpr float SCORE_ROUND_POINTS_DROP = 44.0f;  // under the totals
// The score panel keeps this much of the screen free on each side, and the table inside
// it this much of the panel.
inline constexpr float SCORE_PANEL_SCREEN_MARGIN = 24.0f;
inline constexpr float SCORE_TABLE_INSET = 60.0f;
inline constexpr Color SCORE_NAME_COLOR = Color::FromBytes(0xf6, 0xd3, 0x5a);
inline constexpr float PANEL_TITLE_SIZE = 54.0f;
inline constexpr Color TEXT_LIGHT = Color::FromBytes(0xff, 0xfa, 0xf0);
inline constexpr Color TEXT_DIM = Color::FromBytes(0xc9, 0xcf, 0xd6);
inline constexpr Color DIM_COLOR{0.0f, 0.0f, 0.0f, 0.55f};
inline constexpr Color TEXT_DARK = Color::FromBytes(0x23, 0x1a, 0x15);

}  // namespace zenarch::table_look
