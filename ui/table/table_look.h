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

// ---- The hand ---------------------------------------------------------------------------

// The human's hand sits along the bottom edge; the cards of a waiting hand are smaller and
// tucked lower, so the table shows more while the others play.
inline constexpr PerScale HAND_ACTIVE_SCALES{0.74f, 0.65f, 0.57f, 0.49f, 0.42f};
inline constexpr PerScale HAND_INACTIVE_SCALES{0.60f, 0.53f, 0.47f, 0.41f, 0.36f};
inline constexpr std::array<int, INTERFACE_SCALE_COUNT> HAND_SCALING_MOVE_Y{70, 62, 54, 46, 40};
inline constexpr float HAND_POSITION_Y = -392.0f;
inline constexpr float MIN_CARD_DISPLAYED_RATIO = 0.3f;
inline constexpr float DEAL_SETUP_DELAY = 0.07f;
inline constexpr int CARDS_START_DEPTH = 100;
inline constexpr int PRE_INSTANTIATED_CARDS = 17;  // the largest hand (three players)
inline constexpr float HAND_SCALE_DURATION = 0.3f;
inline constexpr Easing HAND_SCALE_EASING = Easing::EaseInOutQuad;
inline constexpr float CARD_RAISE = 80.0f;
inline constexpr float CARD_RAISE_DURATION = 0.4f;
inline constexpr Easing CARD_RAISE_EASING = Easing::EaseOutCubic;
inline constexpr float DEAL_SLIDE_DURATION = 0.12f;  // dealt cards slide into their cells
inline constexpr Vec2 KEYBOARD_HIGHLIGHT_SIZE{262.0f, 362.0f};

// ---- Cards on the table ----------------------------------------------------------------

inline constexpr PerScale PLAYED_CARD_SCALES{0.56f, 0.52f, 0.48f, 0.44f, 0.40f};
inline constexpr int INITIAL_PLAYED_CARDS = 12;
inline constexpr int PLAYED_CARDS_DEPTH = 400;
// Where laid cards land, about the table's centre: a small field, so that a trick stays a
// heap in the middle of the felt.
inline constexpr scene::Rect PLAYED_CARD_TARGET_AREA{-110.0f, -10.0f, 220.0f, 110.0f};
inline constexpr Easing CARD_FLIGHT_EASING = Easing::EaseOutCubic;
inline constexpr Easing TRICK_SWEEP_EASING = Easing::EaseInQuad;
// A won trick leaves the table towards the right-hand rail, past the screen's edge.
inline constexpr float PLI_TARGET_OUTSIDE_X = 220.0f;  // beyond the right edge
inline constexpr float PLI_TARGET_Y = 60.0f;

// ---- The table and the seats ------------------------------------------------------------

inline constexpr float TABLE_CENTRE_Y = 40.0f;
inline constexpr Vec2 FELT_NATURAL_SIZE{1600.0f, 900.0f};
inline constexpr float FELT_WIDTH_SHARE = 0.84f;  // of the screen's width
inline constexpr float FELT_MAX_WIDTH = 1700.0f;
inline constexpr float FELT_HEIGHT = 860.0f;
// The other seats sit on an ellipse round the felt's rail, at angles (degrees,
// counter-clockwise from the right) chosen per player count so that turn order runs from
// the human's left, over the top, to his right.
inline constexpr float SEAT_RING_X_SHARE = 0.42f;  // of the screen's width
inline constexpr float SEAT_RING_MAX_X = 800.0f;
inline constexpr float SEAT_RING_Y = 392.0f;
inline constexpr Vec2 HUMAN_SEAT_POS_FROM_LEFT{230.0f, -205.0f};  // from the screen's left edge

inline constexpr Vec2 SEAT_PLATE_SIZE{290.0f, 104.0f};
inline constexpr float SEAT_AVATAR_SIZE = 84.0f;
inline constexpr float SEAT_NAME_SIZE = 30.0f;
inline constexpr float SEAT_COUNT_SIZE = 28.0f;
inline constexpr float DEALER_TOKEN_SIZE = 54.0f;
inline constexpr float SEAT_ACTIVE_PULSE = 0.8f;  // seconds of one glow pulse of the seat to play
inline constexpr float REVOLUTION_TOKEN_SIZE = 120.0f;
inline constexpr Vec2 REVOLUTION_TOKEN_POS_FROM_LEFT{120.0f, 420.0f};  // below the top-left corner

// ---- Status displays --------------------------------------------------------------------

inline constexpr float STATUS_MOVE_DURATION = 0.35f;
inline constexpr std::array<float, 3> PREDEFINED_DISPLAY_DURATIONS{1.0f, 1.8f, 3.0f};
inline constexpr float BANNER_ENTRY_Y = 1000.0f;
inline constexpr float BANNER_EXIT_Y = -1000.0f;
inline constexpr Vec2 BANNER_POS{0.0f, 210.0f};
inline constexpr Vec2 BANNER_SIZE{900.0f, 120.0f};
inline constexpr Easing BANNER_DROP_EASING = Easing::EaseOutBack;
inline constexpr Easing BANNER_EXIT_EASING = Easing::EaseInBack;
inline constexpr float STATUS_BUBBLE_DURATION = 2.5f;
inline constexpr float BUBBLE_TEXT_SIZE = 28.0f;
inline constexpr Vec2 BUBBLE_PADDING{28.0f, 18.0f};
inline constexpr Vec2 BUBBLE_TAIL_SIZE{40.0f, 30.0f};

// ---- Panels ----------------------------------------------------------------------------

inline constexpr float PANEL_SHOW_DURATION = 0.25f;
inline constexpr float PANEL_HIDE_DURATION = 0.2f;
inline constexpr float PANEL_SHOW_SCALE_FROM = 0.85f;
inline constexpr float PAUSE_SHEET_DURATION = 0.4f;
inline constexpr float PAUSE_SHEET_EXTRA_DROP = 120.0f;  // the hidden sheet waits below the screen
inline constexpr Vec2 PAUSE_BUTTON_FROM_TOP_RIGHT{-80.0f, -80.0f};
inline constexpr float PAUSE_BUTTON_SIZE = 96.0f;
inline constexpr Vec2 BUTTON_SIZE{300.0f, 96.0f};
inline constexpr float BUTTON_TEXT_SIZE = 36.0f;
inline constexpr Vec2 PASS_BUTTON_POS{0.0f, -150.0f};
inline constexpr float MULTI_CARD_BUTTON_SIZE = 150.0f;

inline constexpr Color GORLAK_COLOR = Color::FromBytes(0xe0, 0x5a, 0x4c);
inline constexpr Color ZENARCH_COLOR = Color::FromBytes(0xf2, 0xc1, 0x2e);
inline constexpr Color WINNER_COLOR = Color::FromBytes(0x6c, 0xd8, 0x6c);
inline constexpr Color TEXT_LIGHT = Color::FromBytes(0xff, 0xfa, 0xf0);
inline constexpr Color TEXT_DARK = Color::FromBytes(0x23, 0x1a, 0x15);

}  // namespace zenarch::table_look
