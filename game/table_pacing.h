#pragma once

#include <array>

namespace zenarch {

// The pace of the table: every delay the controller waits, in seconds. The play delay per
// game speed is part of the rules of play as players know them; the others are the table
// scene's values, named and explained here once.
namespace TablePacing {

// The pause after a play, pass or skip, indexed by Settings::SPEED (SLOW, MEDIUM, FAST,
// ONLINE).
inline constexpr std::array<float, 4> PLAY_PLI_DELAY{1.2f, 0.5f, 0.1f, 0.35f};

// Once the human has gone out he only watches: the rest of the round goes twice as fast.
inline constexpr float FinishSpeedRatio = 0.5f;

// How long a skipped seat shows "IJump": long enough to read it at the slowest speed.
inline constexpr float JumpStateDelay = 1.5f;

// Flight of laid cards to the table and sweep of a finished trick.
inline constexpr float CARD_MOVE_DURATION = 0.4f;

// Fixed delays of the flow (scheduled calls, not stopped by the pause).
inline constexpr float EXCHANGE_START_DELAY = 1.2f;  // from entering CARDS_EXCHANGE to the gifts
inline constexpr float END_PLI_DELAY = 0.5f;         // from the trick's last card to its close
inline constexpr float LOAD_MENU_DELAY = 0.5f;       // from leaving the table to loading the menus

// Online: how long a round's scores stay up, the human's turn time and its floor after
// automatic plays, and the time to choose the exchange cards.
inline constexpr float HumanPlayerRoundScoreTimerDuration = 8.0f;
inline constexpr float HumanPlayerPlayCardTimerDefaultDuration = 15.0f;
inline constexpr float HumanPlayerPlayCardTimerMinDuration = 5.0f;
inline constexpr float ExchangeTimer = 15.0f;
inline constexpr float SECOND_REMOVED_BY_CARDS_AUTO_PLAYED = 1.0f;

// Online, the exchange is validated this long after the exchange time, so the last
// choices of the other peers have arrived.
inline constexpr float EXCHANGE_VALIDATION_EXTRA = 0.5f;

}  // namespace TablePacing
}  // namespace zenarch
