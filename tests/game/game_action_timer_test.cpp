/*
 * Drives a GameActionTimer through the frames of its AppContext and counts how often its callback
 * runs. The fixture sets up a one-second timer, and Frames feeds it quarter-second steps unless
 * told otherwise, so the fourth frame after a start runs it out. The tests cover the end of a run,
 * the timer's own pause, the pause shared by a whole context, and restarting or destroying the
 * timer.
 */
#include <gtest/gtest.h>

#include "game/game_action_timer.h"
#include "platform/app_context.h"

namespace zenarch {
namespace {

class GameActionTimerTest : public ::testing::Test {
protected:
    AppContext context{AppPaths{}, 1};
    AppContext::Scope active{context};
    int calls = 0;
    // Declared last, so it is destroyed first, while the context that ticks it and the counter its
    // callback changes still exist.
    std::unique_ptr<GameActionTimer> timer = GameActionTimer::SetupNew(context, 1.0f, [this] { ++calls; });

    // A quarter has an exact binary form, so four steps add up to exactly one second and the frame
    // counts in the tests are sharp.
    void Frames(int count, double step = 0.25) {
        for (int i = 0; i < count; ++i) context.Tick(step);
    }
};

TEST_F(GameActionTimerTest, RunsOutOnceAfterItsDurationThenStops) {
    timer->StartTimer();
    Frames(3);
    EXPECT_EQ(calls, 0);
    Frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(timer->CurrentState(), GameActionTimer::State::Stopped);
    Frames(8);
    EXPECT_EQ(calls, 1);
}

TEST_F(GameActionTimerTest, ZeroDurationRunsOutAtTheNextFrameNotInsideStart) {
    timer->Setup(0.0f, [this] { ++calls; });
    timer->StartTimer();
    EXPECT_EQ(calls, 0);
    // Even a frame of no length is enough, since the time needed is already zero.
    Frames(1, 0.0);
    EXPECT_EQ(calls, 1);
}

TEST_F(GameActionTimerTest, StartOnAPausedTimerResetsItsTimeButKeepsItPaused) {
    timer->StartTimer();
    Frames(3);
    timer->Pause();
    timer->StartTimer();
    EXPECT_EQ(timer->CurrentState(), GameActionTimer::State::Paused);
    EXPECT_EQ(timer->Elapsed(), 0.0f);
    Frames(10);
    EXPECT_EQ(calls, 0);
    timer->Resume();
    Frames(3);
    EXPECT_EQ(calls, 0) << "Resume must run the full duration again";
    Frames(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(GameActionTimerTest, GlobalPauseFreezesAccumulatedTimeAndContinuesFromIt) {
    timer->StartTimer();
    Frames(2);
    GameActionTimer::SetGamePaused(context, true);
    Frames(20);
    EXPECT_EQ(calls, 0);
    EXPECT_FLOAT_EQ(timer->Elapsed(), 0.5f);
    // Unlike Pause, the global pause leaves the timer's own state at Running and only stops its
    // time.
    EXPECT_EQ(timer->CurrentState(), GameActionTimer::State::Running);
    GameActionTimer::SetGamePaused(context, false);
    Frames(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(GameActionTimerTest, GlobalPauseBelongsToOneContext) {
    AppContext other(AppPaths{}, 2);
    {
        AppContext::Scope use(other);
        GameActionTimer::SetGamePaused(other, true);
    }
    timer->StartTimer();
    Frames(4);
    EXPECT_EQ(calls, 1);
}

TEST_F(GameActionTimerTest, PauseAndResumeOnlyActFromTheirOwnState) {
    timer->Resume();
    EXPECT_EQ(timer->CurrentState(), GameActionTimer::State::Stopped);
    timer->Pause();
    EXPECT_EQ(timer->CurrentState(), GameActionTimer::State::Stopped);
    timer->StartTimer();
    timer->Resume();
    EXPECT_EQ(timer->CurrentState(), GameActionTimer::State::Running);
    timer->Reset();
    EXPECT_EQ(timer->CurrentState(), GameActionTimer::State::Stopped);
    Frames(8);
    EXPECT_EQ(calls, 0);
}

TEST_F(GameActionTimerTest, WithoutACallbackItKeepsRunning) {
    timer->Setup(0.5f, nullptr);
    timer->StartTimer();
    Frames(8);
    EXPECT_EQ(timer->CurrentState(), GameActionTimer::State::Running);
}

TEST_F(GameActionTimerTest, CallbackMayRestartItsOwnTimer) {
    timer->Setup(0.5f, [this] {
        ++calls;
        // Restarts from inside the callback for the first two calls only, so the count must settle
        // at 3. Twenty frames are 5 seconds, ample for three runs of half a second.
        if (calls < 3) timer->StartTimer();
    });
    timer->StartTimer();
    Frames(20);
    EXPECT_EQ(calls, 3);
}

TEST_F(GameActionTimerTest, ADestroyedTimerIsNoLongerTicked) {
    timer->StartTimer();
    timer.reset();
    Frames(8);
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace zenarch
