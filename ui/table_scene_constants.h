#pragma once

#include <array>

#include "platform/scene/geometry.h"

namespace zenarch {

// The values of the table scene ("GorlakGame") that the rules leave to the scene: sizes,
// places, scales, depths and the durations of its displays, in UI units (1080 high, origin
// at the centre, y up) and seconds. Named and explained once here; the look of the table
// builds on them.
namespace TableScene {

// ---- Cards ----
inline constexpr float CARD_WIDTH = 150.0f;  // the full width of a card, its tap area too
inline constexpr float CARD_HEIGHT = 210.0f;
inline constexpr float CARD_RAISE = 80.0f;           // how far a selected card rises
inline constexpr double CARD_SELECT_DURATION = 0.4;  // rising and falling back
inline constexpr int CARD_DEPTH_STEP = 10;           // a card's parts use ten depths

// ---- The human's hand, indexed by Settings::INTERFACE_SCALE (LARGE … XXSMALL) ----
inline constexpr std::array<float, 5> ActiveScales{1.0f, 0.9f, 0.8f, 0.7f, 0.6f};
inline constexpr std::array<float, 5> InactiveScales{0.8f, 0.72f, 0.64f, 0.56f, 0.48f};
inline constexpr std::array<int, 5> ScalingMoveY{40, 36, 32, 28, 24};
inline constexpr float HAND_POSITION_Y = -150.0f;  // InitialPositionY: below the human's seat
inline constexpr float MinCardDisplayedRatio = 0.25f;
inline constexpr double DealSetupDelay = 0.04;
inline constexpr int CardsStartDepth = 100;
inline constexpr int PreInstantiatedCardsCount = 17;
inline constexpr double HAND_SCALE_DURATION = 0.3;

// ---- Cards on the table ----
inline constexpr std::array<float, 5> PlayedCardScales{0.8f, 0.75f, 0.7f, 0.65f, 0.6f};
inline constexpr int InitialPlayedCardsInstantiated = 16;
inline constexpr int PlayedCardsDepth = 1000;
inline constexpr scene::Rect PlayedCardTargetArea{-60.0f, -20.0f, 120.0f, 60.0f};  // x, y, width, height
inline constexpr scene::Vec2 PliCardsTarget{700.0f, 300.0f};  // where a won trick is swept
inline constexpr float MULTI_CARDS_X_SHIFT = 60.0f;
inline constexpr int PLAYED_CARD_MAX_ANGLE = 25;  // degrees, exclusive

// ---- Seats ----
// Seat places for each table size, visual index 0 (the human, bottom) first, then round the
// table clockwise as turns go.
inline constexpr std::array<scene::Vec2, 7> SEATS_3{{{0, -250}, {-600, 250}, {600, 250}}};
inline constexpr std::array<scene::Vec2, 7> SEATS_4{{{0, -250}, {-700, 0}, {0, 380}, {700, 0}}};
inline constexpr std::array<scene::Vec2, 7> SEATS_5{
    {{0, -250}, {-750, -20}, {-350, 380}, {350, 380}, {750, -20}}};
inline constexpr std::array<scene::Vec2, 7> SEATS_6{
    {{0, -250}, {-780, -60}, {-600, 330}, {0, 400}, {600, 330}, {780, -60}}};
inline constexpr std::array<scene::Vec2, 7> SEATS_7{
    {{0, -250}, {-800, -100}, {-720, 250}, {-260, 400}, {260, 400}, {720, 250}, {800, -100}}};
inline constexpr float ActivePlayerScale = 1.15f;
inline constexpr double ACTIVE_SCALE_UP_DURATION = 0.1;
inline constexpr double ACTIVE_SCALE_DOWN_DURATION = 0.2;
inline constexpr scene::Color ActivePlayerColor{1.0f, 0.85f, 0.2f, 1.0f};
inline constexpr scene::Color InactivePlayerColor{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr scene::Vec2 PASS_BUTTON_POSITION{700.0f,
                                                  60.0f};  // right of the human's seat, above his hand
inline constexpr scene::Vec2 PASS_BUTTON_SIZE{220.0f, 90.0f};

// ---- Banner, bubbles, panels ----
inline constexpr scene::Vec2 STATUS_START_POSITION{0.0f, 120.0f};
inline constexpr double StatusMoveDuration = 0.25;
inline constexpr std::array<double, 3> PrefinedDisplayDurations{1.0, 2.0, 3.5};
inline constexpr float STATUS_ENTRY_HEIGHT = 1000.0f;
inline constexpr float STATUS_EXIT_HEIGHT = -1000.0f;
inline constexpr double BubbleDisplayDuration = 3.0;  // m_statusDisplayDuration
inline constexpr double PAUSE_MOVE_DURATION = 0.4;
inline constexpr float PAUSE_HIDDEN_MARGIN = 120.0f;
inline constexpr scene::Vec2 PANEL_BUTTON_SIZE{300.0f, 90.0f};
inline constexpr float MULTI_CARDS_BUTTON_WIDTH = 120.0f;
inline constexpr double SCORE_RELAYOUT_DELAY = 0.1;
inline constexpr scene::Color GorlakColor{0.85f, 0.25f, 0.25f, 1.0f};
inline constexpr scene::Color ZenarchColor{0.3f, 0.8f, 0.35f, 1.0f};
inline constexpr scene::Color WinnerColor{1.0f, 0.8f, 0.1f, 1.0f};
inline constexpr float SCORE_CELL_WIDTH = 220.0f;
inline constexpr float SCORE_CELL_HEIGHT = 50.0f;

}  // namespace TableScene
}  // namespace zenarch
