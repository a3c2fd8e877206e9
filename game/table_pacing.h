#pragma once

#include <array>
#include <functional>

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

// The steps of the flow that follow a wait.
enum class TableStep { NextPlayerPlay, EndPli, ProceedToCardsExchange, EndDeal, StartNextRound };

// "NextPlayerPlay", "EndPli"…: the name of the scheduled call that runs `step`.
const char* TableStepName(TableStep step);

// How a table waits between two of its steps. A table someone watches waits on the clock:
// the play delay is a GameActionTimer (frozen while paused), the fixed delays are scheduled
// calls, and the end of an animation is the display's callback. A simulated table waits for
// nothing and shows nothing: each step runs right after the one that asked for it. The
// controller asks its pacer, never a flag, how to wait.
class TablePacer {
public:
    using Callback = std::function<void()>;
    // Shows something, then calls `done` when it has ended (a flight of cards, the deal).
    using Animation = std::function<void(Callback done)>;

    virtual ~TablePacer() = default;

    // False when nothing is to be shown or heard.
    virtual bool IsWatched() const = 0;
    // `step` without waiting.
    virtual void Now(TableStep step) = 0;
    // The play delay after a pass or a skip, then NextPlayerPlay.
    virtual void AfterPlayDelay() = 0;
    // After a play: `flight` shows the laid cards; the play delay restarts as each lands, so
    // it counts from the last landing.
    virtual void AfterFlight(const Animation& flight) = 0;
    // `step` after a fixed delay of the flow (not frozen by the pause).
    virtual void After(float seconds, TableStep step) = 0;
    // `step` once `animation` has ended.
    virtual void AfterAnimation(const Animation& animation, TableStep step) = 0;
    // The length of the play delay from now on (kept by later rounds and games).
    virtual void SetPlayDelay(float seconds) = 0;
};

}  // namespace zenarch
