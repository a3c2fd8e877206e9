// Online friendly games of bots, each a process of its own, through a real zenarch-server on
// a free loopback port, started and checked by zenarch-sim online as a user would run it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "server/server_process.h"

namespace zenarch::testing {
namespace {

using room::test::RunProgram;
using room::test::ServerProcess;

// A bound on the whole run: the bots give up sooner (--timeout) and say where they stood.
constexpr double kRunSeconds = 180.0;

struct OnlineCase {
    const char* name;
    std::vector<std::string> options;
    std::vector<std::string> expected;  // lines the run prints
    bool ownServer = false;             // zenarch-sim starts (and stops) the server itself
};

// Test reports name the case rather than print its bytes.
void PrintTo(const OnlineCase& c, std::ostream* os) { *os << c.name; }

class OnlineBots : public ::testing::TestWithParam<OnlineCase> {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("zenarch-e2e-" + std::string(GetParam().name) + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
};

TEST_P(OnlineBots, EveryBotLeftFinishesItsGame) {
    const OnlineCase& c = GetParam();
    std::unique_ptr<ServerProcess> server;
    std::vector<std::string> args{ZENARCH_SIM_BIN, "online", "--log", folder.string(), "--timeout", "90"};
    if (c.ownServer) {
        args.insert(args.end(), {"--server-program", ZENARCH_SERVER_BIN});
    } else {
        server = std::make_unique<ServerProcess>();
        ASSERT_TRUE(server->Started());
        args.insert(args.end(), {"--server", server->Address()});
    }
    args.insert(args.end(), c.options.begin(), c.options.end());
    const auto run = RunProgram(args, kRunSeconds);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    for (const auto& line : c.expected) {
        EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
    }
    if (server) {
        EXPECT_EQ(server->Stop(), 0);
    }
}

const OnlineCase kGames[] = {
    {"FourBotsFinishWithEqualLogs", {"--bots", "4"}, {"every bot finished; their logs agree"}},
    {"TwoBotsAndTwoComputerSeats", {"--bots", "2"}, {"every bot finished; their logs agree"}},
};
INSTANTIATE_TEST_SUITE_P(RealServer, OnlineBots, ::testing::ValuesIn(kGames),
                         [](const auto& info) { return std::string(info.param.name); });

// Each forbidden call, sent by the second bot straight through its client, is refused by
// every peer alike: the game goes on and the four logs still agree.
const OnlineCase kCheats[] = {
    {"APassForAnotherSeat",
     {"--cheat", "seat"},
     {"cheat sent: seat", "every bot finished; their logs agree"}},
    {"AKickFromAClient", {"--cheat", "kick"}, {"cheat sent: kick", "every bot finished; their logs agree"}},
    {"ADeckFromAClient", {"--cheat", "deck"}, {"cheat sent: deck", "every bot finished; their logs agree"}},
    {"AGiftOfCardsNotHeld",
     {"--cheat", "exchange"},
     {"cheat sent: exchange", "every bot finished; their logs agree"}},
    {"SeatsOffTheTable", {"--cheat", "index"}, {"cheat sent: index", "every bot finished; their logs agree"}},
};
INSTANTIATE_TEST_SUITE_P(RefusedCalls, OnlineBots, ::testing::ValuesIn(kCheats),
                         [](const auto& info) { return std::string(info.param.name); });

// A bot killed with SIGKILL in the middle of play (a trick is under way nearly all the time),
// the master killed, the server stopped: everyone left finishes, the first two alike.
const OnlineCase kDisruptions[] = {
    {"ABotKilledMidTrick",
     {"--bots", "4", "--kill-bot-after", "1"},
     {"kill -9 bot 4", "every bot finished; their logs agree"}},
    {"TheMasterKilledMidRound",
     {"--bots", "4", "--kill-master-after", "1"},
     {"kill -9 bot 1 (the master)", "every bot finished; their logs agree"}},
    {"TheServerStoppedEveryBotFinishesOffline",
     {"--bots", "4", "--stop-server-after", "1"},
     {"stopping the room server", "every bot finished (offline)"},
     true},
};
INSTANTIATE_TEST_SUITE_P(Disruptions, OnlineBots, ::testing::ValuesIn(kDisruptions),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zenarch::testing
