#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/core_test_fixture.h"
#include "core/game_configuration.h"

namespace zenarch {
namespace {

using G = GameConfiguration;

class GameConfigurationTest : public CoreTest {
protected:
    GameConfigurationTest() {
        context.Log().SetSink([this](const std::string& line) { log.push_back(line); });
    }
    std::vector<std::string> log;
};

void ExpectConfiguration(int players, int limit, G::GAME_TYPE type) {
    EXPECT_EQ(G::Current().NbPlayers, players);
    EXPECT_EQ(G::Current().GameLimit, limit);
    EXPECT_EQ(G::Current().GameType, type);
}

TEST_F(GameConfigurationTest, CreatedEmptyOnFirstAccess) {
    EXPECT_FALSE(G::WasInitialized());
    ExpectConfiguration(0, 0, G::OFFLINE);
    EXPECT_TRUE(G::WasInitialized());
}

TEST_F(GameConfigurationTest, SetupFromARecordIsAlwaysOffline) {
    for (G::GAME_TYPE type : {G::OFFLINE, G::ONLINE_CASUAL, G::ONLINE_RANKED, G::TOURNAMENT, G::DAILY_DEAL}) {
        G record;
        record.NbPlayers = 5;
        record.GameLimit = 20;
        record.GameType = type;
        G::Setup(record);
        ExpectConfiguration(5, 20, G::OFFLINE);
    }
    G::SetupTournament();
    G::Setup(G::Current());  // the current record itself, as the menus may pass it
    ExpectConfiguration(4, 5, G::OFFLINE);
}

TEST_F(GameConfigurationTest, EachKindOfGameHasItsTable) {
    G::Setup(3, 10);
    ExpectConfiguration(3, 10, G::OFFLINE);
    G::SetupOnline(G::ONLINE_CASUAL);
    ExpectConfiguration(4, 5, G::ONLINE_CASUAL);
    G::SetupOnline(G::ONLINE_RANKED);
    ExpectConfiguration(4, 5, G::ONLINE_RANKED);
    G::SetupTournament();
    ExpectConfiguration(4, 5, G::TOURNAMENT);
    G::SetupDailyDeal();
    ExpectConfiguration(4, 4, G::DAILY_DEAL);
}

TEST_F(GameConfigurationTest, EverySetupReportsAUsageEvent) {
    G::Setup(3, 10);
    G::SetupTournament();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "Event GameSetup count=3 limit=10 type=OFFLINE");
    EXPECT_EQ(log[1], "Event GameSetup count=4 limit=5 type=TOURNAMENT");
}

}  // namespace
}  // namespace zenarch
