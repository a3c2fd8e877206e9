// A deal whose third round once went round the table without end: from its eleventh trick
// every seat passed the same empty trick. It now ends, and so does the game.
#include <gtest/gtest.h>

#include <string>

#include "tools/sim_run.h"

namespace {

using zenarch::testing::RunSim;
using zenarch::testing::SimRun;

TEST(SimEndlessRound, TheGameOfSeed12571EndsAfterItsThreeRounds) {
    const SimRun run = RunSim("game --players 3 --rounds 3 --seed 12571 --rules revolution");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("round 3"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("winners: seat"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("stopped"), std::string::npos) << run.output;
}

}  // namespace
