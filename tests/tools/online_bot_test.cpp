/*
 * Runs the bot and online commands of the simulator as child processes where no game can start,
 * and checks the exit code and the printed text. The log comparison and the cheat names are tested
 * by direct calls instead, so those tests need neither a process nor a server.
 */
#include <gtest/gtest.h>

#include "tools/sim/game_log_check.h"
#include "tools/sim/online_cheat.h"
#include "tools/sim_run.h"

namespace zenarch::testing {
namespace {

using sim::FirstDifference;
using sim::GameLogFile;

TEST(OnlineBot, ABotWithNoServerToReachGivesUpAtItsTimeoutAndSaysWhereItStood) {
    const auto run = RunSim("bot --server 127.0.0.1:1 --timeout 1");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("did not finish within 1 s: game state"), std::string::npos) << run.output;
}

TEST(OnlineBot, BadOptionsAreRefusedBeforeAnyBotStarts) {
    // The word "joined" must be missing from the output: a non-zero exit alone would not tell an
    // early refusal from a bot that joined and failed later.
    const char* cases[] = {"bot --server nowhere:7700", "online --bots 1 --cheat seat --server 127.0.0.1:1",
                           "online --server 127.0.0.1:1 --stop-server-after 1", "online --bots 5"};
    for (const char* arguments : cases) {
        const auto run = RunSim(arguments);
        EXPECT_NE(run.exitCode, 0) << arguments;
        EXPECT_EQ(run.output.find("joined"), std::string::npos) << arguments;
    }
}

TEST(GameLogCheck, TheFirstDifferingLineIsFoundAndACutLogDiffersAtItsEnd) {
    // FirstDifference counts lines from 1 and gives an empty result for equal logs. `cut` agrees
    // with `a` on two lines and has no third, so the answer is 3 in both argument orders.
    const GameLogFile a{{"g", "d", "p"}, true};
    const GameLogFile b{{"g", "x", "p"}, true};
    const GameLogFile cut{{"g", "d"}, false};
    EXPECT_FALSE(FirstDifference(a, a));
    EXPECT_EQ(FirstDifference(a, b), 2u);
    EXPECT_EQ(FirstDifference(a, cut), 3u);
    EXPECT_EQ(FirstDifference(cut, a), 3u);
}

TEST(OnlineCheat, EveryCheatHasItsName) {
    for (const char* name : {"seat", "kick", "deck", "exchange", "index"}) {
        const auto kind = sim::CheatFromName(name);
        ASSERT_TRUE(kind) << name;
        EXPECT_STREQ(sim::CheatName(*kind), name);
    }
    EXPECT_FALSE(sim::CheatFromName("deal"));
}

}  // namespace
}  // namespace zenarch::testing
