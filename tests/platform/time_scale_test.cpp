/*
 * Checks that the time scale governs both the context's clock and the calls scheduled on it.
 */
#include <gtest/gtest.h>

#include "platform/app_context.h"

namespace zenarch {
namespace {

TEST(TimeScale, AStoppedClockHoldsEveryScheduledCallUntilItRunsAgain) {
    AppContext ctx{AppPaths{}, 1};
    LifetimeToken owner;
    int calls = 0;
    ctx.Schedule().Invoke(owner, "Later", 0.1, [&] { ++calls; });
    ctx.SetTimeScale(0.0);
    for (int frame = 0; frame < 30; ++frame) ctx.Tick(1.0 / 30.0);
    EXPECT_EQ(calls, 0);
    EXPECT_DOUBLE_EQ(ctx.Clock().Time(), 0.0);
    ctx.SetTimeScale(1.0);
    // Four frames make about 0.133 s, clearly past the 0.1 s delay; three would land on it, where
    // rounding could decide.
    for (int frame = 0; frame < 4; ++frame) ctx.Tick(1.0 / 30.0);
    EXPECT_EQ(calls, 1);
}

TEST(TimeScale, ANegativeScaleCountsAsStopped) {
    AppContext ctx{AppPaths{}, 1};
    ctx.SetTimeScale(-2.0);
    EXPECT_DOUBLE_EQ(ctx.TimeScale(), 0.0);
    ctx.Tick(0.5);
    EXPECT_DOUBLE_EQ(ctx.Clock().Time(), 0.0);
}

}  // namespace
}  // namespace zenarch
