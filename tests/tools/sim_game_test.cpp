// `zenarch-sim game` run as a user would run it: the printed game, its log, and replays.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/sim_run.h"

namespace {

using zenarch::testing::RunSim;
using zenarch::testing::SimRun;

// A file that cannot be opened gives an empty list rather than an error, so two missing logs would
// compare equal. A caller that compares logs needs to know by other means that they were written.
std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Gives each test a folder of its own, named after the process id and the running test, so that
// tests run at the same time do not write over each other's logs. SetUp creates it before the test
// body and TearDown removes it with all its contents.
class SimGame : public ::testing::Test {
protected:
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("zenarch-sim-game-" + std::to_string(::getpid()) + "-" +
                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { std::filesystem::create_directories(folder); }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::string Log(const char* name) const { return (folder / name).string(); }
};

TEST_F(SimGame, PrintsAWholeGameAndLogsItTheSameForTheSameSeed) {
    const SimRun first = RunSim("game --players 4 --rounds 5 --seed 1 --log " + Log("a.jsonl"));
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(first.output.find("round 5"), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("winners: seat"), std::string::npos);
    const SimRun second = RunSim("game --players 4 --rounds 5 --seed 1 --log " + Log("b.jsonl"));
    // The runs log to different paths, so equal output also means that the path is not part of
    // what is printed.
    EXPECT_EQ(second.output, first.output);
    const std::vector<std::string> log = ReadLines(Log("a.jsonl"));
    EXPECT_EQ(ReadLines(Log("b.jsonl")), log);
    // Besides showing that a whole game was logged, this stops the test before front(), log[1] and
    // back() could touch an empty list.
    ASSERT_GT(log.size(), 100u);
    EXPECT_EQ(log.front(),
              "{\"event\":\"game\",\"players\":4,\"rounds\":5,\"seed\":1,\"rules\":{\"equal\":true,"
              "\"finish2\":false,"
              "\"revolution\":false,\"jump\":false}}");
    // rfind with position 0 can match only at the start, so it works as a prefix test. The dealer
    // is left open because it depends on the deal.
    EXPECT_EQ(log[1].rfind("{\"event\":\"deal\",\"round\":1,\"dealer\":", 0), 0u);
    EXPECT_EQ(log.back().rfind("{\"event\":\"game_end\",\"totals\":[", 0), 0u);
    int rounds = 0;
    for (const std::string& line : log) rounds += line.rfind("{\"event\":\"round_end\"", 0) == 0 ? 1 : 0;
    EXPECT_EQ(rounds, 5);
}

TEST_F(SimGame, AnyGameOfARunReplaysAloneFromItsSeed) {
    // Game n of a run, counted from 0, uses the first seed plus n: three games from seed 40 play
    // seeds 40, 41 and 42. The third must therefore match a single game started with seed 42.
    ASSERT_EQ(RunSim("game --players 5 --rounds 3 --seed 40 --games 3 --rules equal,jump,revolution --log " +
                     Log("run.jsonl"))
                  .exitCode,
              0);
    ASSERT_EQ(RunSim("game --players 5 --rounds 3 --seed 42 --rules equal,jump,revolution --log " +
                     Log("one.jsonl"))
                  .exitCode,
              0);
    const std::vector<std::string> run = ReadLines(Log("run.jsonl"));
    const std::vector<std::string> one = ReadLines(Log("one.jsonl"));
    std::vector<std::string> third;
    bool inThird = false;
    for (const std::string& line : run) {
        // The closing quote after "game" keeps "game_end" from matching, so the flag changes only
        // where a new game begins. Lines in between keep the last value, which collects the whole
        // third game with its opening line.
        if (line.rfind("{\"event\":\"game\"", 0) == 0)
            inThird = line.find("\"seed\":42") != std::string::npos;
        if (inThird) third.push_back(line);
    }
    EXPECT_EQ(third, one);
}

TEST_F(SimGame, SeveralGamesPrintASummaryAndBadOptionsAreRefused) {
    // Fifty games from seed 9 end at seed 9 + 50 - 1 = 58.
    const SimRun summary = RunSim("game --players 3 --rounds 2 --seed 9 --games 50");
    ASSERT_EQ(summary.exitCode, 0) << summary.output;
    EXPECT_NE(summary.output.find("50 games, 3 players, 2 rounds, seeds 9 to 58"), std::string::npos)
        << summary.output;
    EXPECT_NE(summary.output.find("seat 2:"), std::string::npos);
    EXPECT_NE(RunSim("game --players 8").exitCode, 0);
    EXPECT_NE(RunSim("game --rules equal,bogus").exitCode, 0);
    EXPECT_NE(RunSim("game --rounds 0").exitCode, 0);
    // The subfolder "missing" is never created, so the log cannot be opened there and the run has
    // to fail.
    EXPECT_NE(RunSim("game --log " + (folder / "missing" / "x.jsonl").string()).exitCode, 0);
}

}  // namespace
