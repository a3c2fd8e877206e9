// `zenarch-sim duel` and `game --level` run as a user would run them.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "sim_run.h"

namespace {

using zenarch::testing::RunSim;
using zenarch::testing::SimRun;

// Small games and a small budget: the figures are not looked at, only their form.
// The seats column of a level's row of the figures; -1 without such a row.
int SeatsOf(const std::string& output, const std::string& level) {
    // The newline before the name and the blank after it tie the match to the start of a row. The
    // heading also contains "0=expert rotated", which must not be taken for the row of the expert
    // level.
    const std::size_t row = output.find("\n" + level + " ");
    if (row == std::string::npos) return -1;
    std::istringstream line(output.substr(row + 1));
    std::string name;
    int seats = -1;
    line >> name >> seats;
    return seats;
}

// Four games from seed 3 use seeds 3 to 6, the range the printed heading must show.
constexpr const char* SMALL_DUEL = "--seed 3 duel --players 4 --rounds 2 --games 4 --playouts 16";

TEST(SimDuel, PrintsEachLevelsFiguresAndReplaysFromItsSeed) {
    const SimRun run = RunSim(SMALL_DUEL);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("4 games, 4 players, 2 rounds, levels 0=expert rotated, seeds 3 to 6"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("won %"), std::string::npos);
    // One expert seat in each of four games, three standard ones.
    EXPECT_EQ(SeatsOf(run.output, "expert"), 4) << run.output;
    // Four games of four seats make 16 seats; the expert takes one in each game, which leaves 16 -
    // 4 = 12.
    EXPECT_EQ(SeatsOf(run.output, "standard"), 12) << run.output;
    // Only the text before the first " ms" is compared between the two runs, since measured times
    // differ from run to run even when the games are the same.
    const std::string figures = run.output.substr(0, run.output.find(" ms"));
    const SimRun again = RunSim(SMALL_DUEL);
    EXPECT_EQ(again.output.substr(0, again.output.find(" ms")), figures) << "the same games, the same shares";
}

struct RefusedCase {
    const char* arguments;
    const char* message;
};

// An empty fixture is enough here: it only carries the RefusedCase that each instance reads with
// GetParam.
class SimLevelsRefused : public ::testing::TestWithParam<RefusedCase> {};

// The exit code must be exactly 2, so a run that breaks down with another code does not pass as a
// refusal.
TEST_P(SimLevelsRefused, WithAReasonAndExitCodeTwo) {
    const SimRun run = RunSim(GetParam().arguments);
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find(GetParam().message), std::string::npos) << run.output;
}

// Seat 4 is one past the last seat of a four-player table, whose seats are 0 to 3. The duel case
// puts a good entry before the bad one, so the check has to go through the whole comma-separated
// list.
INSTANTIATE_TEST_SUITE_P(BadLevels, SimLevelsRefused,
                         ::testing::Values(RefusedCase{"game --players 4 --level 4=expert", "from 0 to 3"},
                                           RefusedCase{"game --level 1=wizard", "'wizard' is not a level"},
                                           RefusedCase{"game --level expert", "is not SEAT=LEVEL"},
                                           RefusedCase{"duel --games 1 --level 0=expert,x=expert",
                                                       "is not SEAT=LEVEL"}));

TEST(SimGameLevels, ExpertSeatsPlayTheSameGameFromTheSameSeedAndAnotherThanStandardSeats) {
    const SimRun expert = RunSim("--seed 5 game --players 4 --rounds 1 --level 1=expert,3=expert");
    ASSERT_EQ(expert.exitCode, 0) << expert.output;
    EXPECT_NE(expert.output.find("winners:"), std::string::npos);
    EXPECT_EQ(RunSim("--seed 5 game --players 4 --rounds 1 --level 1=expert,3=expert").output, expert.output);
    // Naming one seat as standard must print the same as giving no level at all, which pins
    // standard as the default level of a seat.
    const SimRun standard = RunSim("--seed 5 game --players 4 --rounds 1 --level 1=standard");
    EXPECT_EQ(standard.output, RunSim("--seed 5 game --players 4 --rounds 1").output)
        << "standard seats play as they always did";
}

}  // namespace
