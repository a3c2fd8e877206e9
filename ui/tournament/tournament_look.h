/*
 * Gathers the measures and colours that the tournament panels use to place their elements, so that
 * a screen can be adjusted without touching its logic. The scrolling lists also compute their
 * content height and starting offset from these values. A cell size, its count per line and the
 * size of its view therefore depend on each other and should be changed together.
 */
#pragma once

#include "ui/menus/menu_scene_constants.h"

// The look of the tournament screens: sizes, colours and the lists' layout, in UI units.
namespace zenarch::tournament_look {

using menus::Color;
using menus::Vec2;

// ---- Level choice ----
inline constexpr Vec2 LEVEL_BUTTON_SIZE{560.0f, 190.0f};
// The cell is 40 wider and 30 higher than the button, which makes the gaps between neighbours.
inline constexpr Vec2 LEVEL_GRID_CELL{600.0f, 220.0f};
inline constexpr float LEVEL_GRID_Y = 170.0f;
inline constexpr float LEVEL_NAME_Y = 28.0f;
inline constexpr float LEVEL_NAME_WRAP = 360.0f;  // leaves the corner to the lock
inline constexpr float LEVEL_STATUS_Y = -52.0f;
inline constexpr Vec2 LOCK_SIZE{60.0f, 72.0f};
inline constexpr Color LOCK_MASK = Color::FromBytes(0, 0, 0, 120);
inline constexpr float CONTINUE_BUTTON_Y = -360.0f;

// ---- Places ----
inline constexpr Vec2 PLACE_VIEW_SIZE{1360.0f, 760.0f};
inline constexpr float PLACE_VIEW_Y = -60.0f;
inline constexpr Vec2 DEPARTEMENT_BUTTON_SIZE{150.0f, 90.0f};
// Eight cells take 8 × 168 = 1344, just inside the view's width of 1360; a ninth per line would
// not fit.
inline constexpr Vec2 DEPARTEMENT_CELL{168.0f, 106.0f};
inline constexpr int DEPARTEMENTS_PER_LINE = 8;
inline constexpr Vec2 REGION_BUTTON_SIZE{620.0f, 90.0f};
// Two cells take 1300 of the same 1360.
inline constexpr Vec2 REGION_CELL{650.0f, 106.0f};
inline constexpr int REGIONS_PER_LINE = 2;

// ---- Poster ----
inline constexpr Vec2 POSTER_SIZE{900.0f, 800.0f};
inline constexpr float POSTER_Y = 10.0f;
inline constexpr Color POSTER_FILL = Color::FromBytes(250, 244, 230);
inline constexpr Color POSTER_INK = Color::FromBytes(38, 30, 22);
inline constexpr Color POSTER_RED = Color::FromBytes(170, 40, 34);
inline constexpr float CITY_FONT_SIZE = 84.0f;
inline constexpr Vec2 POSTER_TITLE_SIZE{240.0f, 140.0f};
inline constexpr float PRIZE_LINE_HEIGHT = 52.0f;
inline constexpr float REGISTER_BUTTON_Y = -455.0f;

// ---- Table cards ----
inline constexpr Vec2 TABLE_CARD_SIZE{410.0f, 300.0f};
// Three cells of 440 fill the view's 1320 exactly, so the table grid needs no centring margin.
inline constexpr Vec2 TABLE_CELL{440.0f, 330.0f};
inline constexpr int TABLES_PER_LINE = 3;
inline constexpr Vec2 TABLE_VIEW_SIZE{1320.0f, 680.0f};
inline constexpr float TABLE_VIEW_Y = 20.0f;
inline constexpr float TABLE_HEADER_Y = 110.0f;
inline constexpr float TABLE_FIRST_SEAT_Y = 45.0f;
// Seat s stands at 45 - 52 × s: the first at 45, the second at -7. The lower edge of the card is
// at -150.
inline constexpr float TABLE_SEAT_SPACING = 52.0f;
// Names start here and run right, scores end at TABLE_SCORE_X and run left, both inside the card's
// half width of 205.
inline constexpr float TABLE_NAME_X = -175.0f;
inline constexpr float TABLE_SCORE_X = 170.0f;
inline constexpr Color TABLE_FILL = Color::FromBytes(246, 238, 220);
inline constexpr Color HumanPlayerHeaderColor = Color::FromBytes(236, 183, 80);
inline constexpr Color DefaultHeaderColor = Color::FromBytes(24, 84, 70);
inline constexpr Color HumanLabelColor = Color::FromBytes(170, 40, 34);
inline constexpr Color AILabelColor = Color::FromBytes(38, 30, 22);
inline constexpr Color WinnerScoreColor = Color::FromBytes(36, 140, 60);
inline constexpr Color DefaultScoreColor = Color::FromBytes(110, 100, 90);
// The lists start centred on the human's entry, then let go so that they can be scrolled.
inline constexpr double TABLE_CENTRING_RELEASE = 0.1;
inline constexpr double SCORE_CENTRING_RELEASE = 0.3;

// ---- Standings ----
inline constexpr Vec2 SCORE_VIEW_SIZE{1100.0f, 680.0f};
inline constexpr float SCORE_VIEW_Y = 20.0f;
inline constexpr Vec2 SCORE_ROW_SIZE{1060.0f, 60.0f};
// The step from one row to the next, 6 more than the height of a row, which leaves a thin gap
// between them.
inline constexpr float SCORE_ROW_HEIGHT = 66.0f;
inline constexpr Color DefaultColor = Color::FromBytes(246, 238, 220);
inline constexpr Color HighlightedColor = Color::FromBytes(236, 183, 80);

// ---- Bottom commands ----
inline constexpr float NEXT_BUTTON_Y = -440.0f;
inline constexpr float EXIT_BUTTON_X = -520.0f;

// ---- Final result ----
inline constexpr float RESULT_LABEL1_Y = 330.0f;
inline constexpr float RESULT_LABEL2_Y = 250.0f;
inline constexpr float PODIUM_Y = -60.0f;
inline constexpr float PODIUM_SPACING = 420.0f;
inline constexpr float BADGE_SIZE = 200.0f;

}  // namespace zenarch::tournament_look
