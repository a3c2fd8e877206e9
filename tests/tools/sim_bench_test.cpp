// `zenarch-sim bench` as a user runs it: the signature of the fixed set of games.
#include <gtest/gtest.h>

#include <string>

#include "tools/sim_run.h"

namespace {

using zenarch::testing::RunSim;
using zenarch::testing::SimRun;

// The hash of the game logs of the default set (240 games). It moves only with a change in
// how the game plays: such a change is either a mend, committed with the new hash and why,
// or a fault.
constexpr const char* PINNED_HASH = "hash 671a8e49f0e1d5f3";

TEST(SimBench, TheFixedSetOfGamesKeepsItsPinnedHash) {
    const SimRun run = RunSim("bench");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("240 games: players 3 to 7, 16 rule sets, seeds 1 to 3, 5 rounds"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find(PINNED_HASH), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(" games/s ("), std::string::npos) << run.output;
}

TEST(SimBench, ASmallerSetHasItsOwnHashAndBadCountsAreRefused) {
    const SimRun small = RunSim("bench --seeds 1 --rounds 2");
    ASSERT_EQ(small.exitCode, 0) << small.output;
    EXPECT_NE(small.output.find("80 games:"), std::string::npos) << small.output;
    // The same hash as the logs `zenarch-sim game` writes for those 80 games, one after the other.
    EXPECT_NE(small.output.find("hash 8dbb79ab3fb220f9"), std::string::npos) << small.output;
    for (const char* bad : {"bench --seeds 0", "bench --rounds 0", "bench --seeds x"})
        EXPECT_NE(RunSim(bad).exitCode, 0) << bad;
}

}  // namespace
