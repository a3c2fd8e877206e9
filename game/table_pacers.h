#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "game/game_action_timer.h"
#include "game/table_pacing.h"
#include "platform/lifetime.h"

namespace zenarch {

class AppContext;

// Runs one step of the flow on the table.
using TableStepRunner = std::function<void(TableStep)>;

// The pace of a table someone watches. The play delay is one GameActionTimer made for the
// table, so the pause freezes it; the fixed delays are scheduled calls and the ends of
// animations are the display's callbacks, both dropped when the game they belong to is
// restarted (`gameLifetime`).
class TimedPacer : public TablePacer {
public:
    TimedPacer(AppContext& context, LifetimeToken& gameLifetime, TableStepRunner run);

    bool IsWatched() const override { return true; }
    void Now(TableStep step) override { m_run(step); }
    void AfterPlayDelay() override;
    void AfterFlight(const Animation& flight) override;
    void After(float seconds, TableStep step) override;
    void AfterAnimation(const Animation& animation, TableStep step) override;
    void SetPlayDelay(float seconds) override;

    // Makes the play delay timer the first time (a later game at the table keeps its
    // length, the faster pace included) and stops it.
    void InitPlayDelay(float seconds);
    GameActionTimer* PlayDelayTimer() { return m_playDelay.get(); }

private:
    Callback GuardedByGame(Callback call) const;

    AppContext& m_context;
    LifetimeToken& m_gameLifetime;
    TableStepRunner m_run;
    std::unique_ptr<GameActionTimer> m_playDelay;
};

// The pace of a simulated table: nothing is waited for, and each step asked for runs as soon
// as the one that asked has returned. The steps go through a queue drained by RunSteps, so a
// whole game is a loop rather than thousands of nested calls.
class AtOncePacer : public TablePacer {
public:
    explicit AtOncePacer(TableStepRunner run) : m_run(std::move(run)) {}

    bool IsWatched() const override { return false; }
    void Now(TableStep step) override {
        if (!m_stopped) m_steps.push_back(step);
    }
    void AfterPlayDelay() override { Now(TableStep::NextPlayerPlay); }
    void AfterFlight(const Animation&) override { Now(TableStep::NextPlayerPlay); }
    void After(float, TableStep step) override { Now(step); }
    void AfterAnimation(const Animation&, TableStep step) override { Now(step); }
    void SetPlayDelay(float) override {}

    // Runs the steps until none is left.
    void RunSteps();
    // No step left, and the pacer takes steps again.
    void Clear() {
        m_steps.clear();
        m_stopped = false;
    }
    // No step left, and none taken until the next Clear: the game ends where it stands.
    void Stop() {
        m_steps.clear();
        m_stopped = true;
    }
    bool Stopped() const { return m_stopped; }

private:
    TableStepRunner m_run;
    std::deque<TableStep> m_steps;
    bool m_stopped = false;
};

}  // namespace zenarch
