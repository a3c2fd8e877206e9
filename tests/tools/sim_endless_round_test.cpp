// Deals whose round once went round the table without end: from one trick on every seat
// passed the same empty trick (the guard of zenarch-sim stopped each of them). They now
// end, and so do their games.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tools/sim_run.h"

namespace {

using zenarch::testing::RunSim;
using zenarch::testing::SimRun;

struct EndlessCase {
    const char* name;
    const char* arguments;
    const char* lastRound;
};

// Test reports name the case rather than print its bytes.
void PrintTo(const EndlessCase& c, std::ostream* os) { *os << c.name; }

class SimEndlessRound : public ::testing::TestWithParam<EndlessCase> {};

TEST_P(SimEndlessRound, TheGameNowEndsAfterItsLastRound) {
    const SimRun run = RunSim(GetParam().arguments);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find(GetParam().lastRound), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("winners: seat"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("stopped"), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    KnownDeals, SimEndlessRound,
    ::testing::Values(
        // Round 3, trick 11 on: every card of the leader in a group of four.
        EndlessCase{"ThreeSeatsRevolution", "game --players 3 --rounds 3 --seed 12571 --rules revolution",
                    "round 3"},
        EndlessCase{"FourSeatsEqualRevolutionJump",
                    "game --players 4 --rounds 5 --seed 229 --rules equal,revolution,jump", "round 5"},
        EndlessCase{"ThreeSeatsEveryRule",
                    "game --players 3 --rounds 5 --seed 9674 --rules equal,finish2,revolution,jump",
                    "round 5"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
