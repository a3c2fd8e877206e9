/*
 * Checks that the pacer holds frames to thirty per second and reports how long each one lasted.
 * The clock and the sleep function are passed in, so the tests run without waiting: a test
 * advances the time to stand for work, calls EndFrame, and looks at the result and the recorded
 * sleeps.
 */
#include "platform/sdl/frame_pacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace zenarch::sdl {
namespace {

// A fake clock: work advances it by hand, sleeping advances it by the time slept.
struct FakeTime {
    double now = 100.0;
    std::vector<double> sleeps;
    // Both functions keep a pointer to this object, so it must outlive the pacer and stay in
    // place; the tests declare it first.
    FramePacer Pacer() {
        return FramePacer([this] { return now; },
                          [this](double s) {
                              sleeps.push_back(s);
                              now += s;
                          });
    }
};

constexpr double PERIOD = 1.0 / 30.0;

TEST(FramePacer, FastFramesSleepTheRestOfTheirThirtiethOfASecond) {
    FakeTime time;
    FramePacer pacer = time.Pacer();
    for (int i = 0; i < 5; ++i) {
        time.now += 0.004;  // a frame's work
        EXPECT_NEAR(pacer.EndFrame(), PERIOD, 1e-9);
    }
    ASSERT_EQ(time.sleeps.size(), 5u);
    for (double s : time.sleeps) EXPECT_NEAR(s, PERIOD - 0.004, 1e-9);
}

TEST(FramePacer, SlowFrameDoesNotSleepAndTheNextIsNotRushed) {
    FakeTime time;
    FramePacer pacer = time.Pacer();
    time.now += 3 * PERIOD;  // a long frame
    EXPECT_NEAR(pacer.EndFrame(), 3 * PERIOD, 1e-9);
    EXPECT_TRUE(time.sleeps.empty());
    time.now += 0.004;
    // The period is counted from the end of the late frame. Keeping to the old timetable would
    // leave this frame overdue, with no sleep and a length of only 0.004 s.
    EXPECT_NEAR(pacer.EndFrame(), PERIOD, 1e-9) << "the next frame still lasts a full period";
}

TEST(FramePacer, AStallReportsAtMostAQuarterSecond) {
    FakeTime time;
    FramePacer pacer = time.Pacer();
    time.now += 3600;  // the laptop slept for an hour
    EXPECT_DOUBLE_EQ(pacer.EndFrame(), FramePacer::MAX_FRAME_SECONDS);
}

TEST(FramePacer, FramesAverageThirtyPerSecondWhenWorkVaries) {
    FakeTime time;
    FramePacer pacer = time.Pacer();
    const double start = time.now;
    double reported = 0;
    for (int i = 0; i < 300; ++i) {
        time.now += (i % 3 == 0) ? 0.040 : 0.005;  // one frame in three is late
        reported += pacer.EndFrame();
    }
    EXPECT_NEAR(reported, time.now - start, 1e-6) << "frame durations add up to the time that passed";
    // The 100 late frames take 4 s and the 200 short ones are stretched to about 6.67 s, so some
    // 10.67 s pass, above the 10 s lower limit.
    EXPECT_GE(time.now - start, 300 * PERIOD - 1e-6) << "never more than 30 frames per second";
}

}  // namespace
}  // namespace zenarch::sdl
