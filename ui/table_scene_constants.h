#pragma once

#include <array>

#include "platform/scene/geometry.h"

namespace zenarch {

// The values of the table scene ("GorlakGame") that the rules leave to the scene: sizes,
// places, scales, depths and the durations of its displays, in UI units (1080 high, origin
// at the centre, y up) and seconds. Named and explained once here; the details of the look
// (the card face's layout, the seats' plates, the felt, the easing of each move) are in
// ui/table/table_look.h.
namespace TableScene {

// ---- Cards ----
// The card art is drawn for this size; hands and the table scale it (scales below).
inline constexpr float CARD_WIDTH = 250.0f;  // the full width of a card, its tap area too
inline constexpr float CARD_HEIGHT = 350.0f;
inline constexpr float CARD_RAISE = 80.0f;           // how far a selected card rises
inline constexpr double CARD_SELECT_DURATION = 0.4;  // rising and falling back
inline constexpr int CARD_DEPTH_STEP = 10;           // a card's parts use ten depths

// ---- The human's hand, indexed by Settings::INTERFACE_SCALE (LARGE … XXSMALL) ----
// A waiting hand is smaller and tucked lower, so that the table shows more while the
// others play.
inline constexpr std::array<float, 5> ActiveScales{0.74f, 0.65f, 0.57f, 0.49f, 0.42f};
inline constexpr std::array<float, 5> InactiveScales{0.60f, 0.53f, 0.47f, 0.41f, 0.36f};
inline constexpr std::array<int, 5> ScalingMoveY{70, 62, 54, 46, 40};
// InitialPositionY, under the human's seat, whose anchor is the middle of the screen's
// lower part: the largest cards' lower edge sits just above the screen's.
inline constexpr float HAND_POSITION_Y = -142.0f;
// Half a card at least: a line of floor(W / cell) - 1 cells then always holds its last card
// whole (the cell it keeps free is at least half a card).
inline constexpr float MinCardDisplayedRatio = 0.5f;
inline constexpr double DealSetupDelay = 0.07;
inline constexpr int CardsStartDepth = 100;
inline constexpr int PreInstantiatedCardsCount = 17;  // the largest hand (three players)
inline constexpr double HAND_SCALE_DURATION = 0.3;

// ---- Cards on the table ----
inline constexpr std::array<float, 5> PlayedCardScales{0.56f, 0.52f, 0.48f, 0.44f, 0.40f};
inline constexpr int InitialPlayedCardsInstantiated = 16;
inline constexpr int PlayedCardsDepth = 1000;
// A small field in the middle of the felt, so that a trick stays one heap (x, y, width,
// height, about the screen's centre).
inline constexpr scene::Rect PlayedCardTargetArea{-110.0f, -10.0f, 220.0f, 110.0f};
// Where a won trick is swept: beyond the right-hand edge of the screen (x past the edge),
// level with the felt's middle (y).
inline constexpr scene::Vec2 PliCardsTarget{220.0f, 60.0f};
inline constexpr float MULTI_CARDS_X_SHIFT = 60.0f;
inline constexpr int PLAYED_CARD_MAX_ANGLE = 25;  // degrees, exclusive

// ---- Seats ----
// Where the seats sit for each table size follows the screen's width: see
// ui/table/seat_layout.h. The human's seat is anchored at the middle of the lower part of
// the screen (his hand and the flights of his cards start there); his plate sits to the
// left of it.
inline constexpr float HUMAN_SEAT_Y = -250.0f;
inline constexpr float ActivePlayerScale = 1.1f;  // the plate of the seat to play grows
inline constexpr double ACTIVE_SCALE_UP_DURATION = 0.12;
inline constexpr double ACTIVE_SCALE_DOWN_DURATION = 0.2;
inline constexpr scene::Color ActivePlayerColor = scene::Color::FromBytes(0xff, 0xd4, 0x55);
inline constexpr scene::Color InactivePlayerColor = scene::Color::FromBytes(0xff, 0xfa, 0xf0);
// Above the right end of the hand, mirroring the human's plate: x from the screen's right
// edge, y from the human's seat.
inline constexpr scene::Vec2 PASS_BUTTON_POSITION{-230.0f, 110.0f};
inline constexpr scene::Vec2 PASS_BUTTON_SIZE{260.0f, 96.0f};
// The hint button left of the pass button, and the pass button grown when the hint is to pass.
inline constexpr scene::Vec2 HINT_BUTTON_POSITION{-500.0f, 110.0f};
inline constexpr scene::Vec2 HINT_BUTTON_SIZE{220.0f, 96.0f};
inline constexpr float HINTED_PASS_BUTTON_SCALE = 1.15f;

// ---- Banner, bubbles, panels ----
inline constexpr scene::Vec2 STATUS_START_POSITION{0.0f, 210.0f};
inline constexpr double StatusMoveDuration = 0.35;
inline constexpr std::array<double, 3> PrefinedDisplayDurations{1.0, 1.8, 3.0};
inline constexpr float STATUS_ENTRY_HEIGHT = 1000.0f;
inline constexpr float STATUS_EXIT_HEIGHT = -1000.0f;
inline constexpr double BubbleDisplayDuration = 2.5;  // m_statusDisplayDuration
inline constexpr double PAUSE_MOVE_DURATION = 0.4;
inline constexpr float PAUSE_HIDDEN_MARGIN = 120.0f;
inline constexpr scene::Vec2 PANEL_BUTTON_SIZE{300.0f, 90.0f};
inline constexpr float MULTI_CARDS_BUTTON_WIDTH = 150.0f;
inline constexpr double SCORE_RELAYOUT_DELAY = 0.1;
inline constexpr scene::Color GorlakColor = scene::Color::FromBytes(0xe0, 0x5a, 0x4c);
inline constexpr scene::Color ZenarchColor = scene::Color::FromBytes(0xf2, 0xc1, 0x2e);
inline constexpr scene::Color WinnerColor = scene::Color::FromBytes(0x6c, 0xd8, 0x6c);
inline constexpr float SCORE_CELL_WIDTH = 220.0f;
inline constexpr float SCORE_CELL_HEIGHT = 54.0f;

}  // namespace TableScene
}  // namespace zenarch
