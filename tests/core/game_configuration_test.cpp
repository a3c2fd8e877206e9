/*
 * Checks the table size, limit and type that GameConfiguration holds after each kind of setup, and
 * the event line a setup logs. The context owns the one record and creates it on first access.
 * Setups overwrite that record in place, so several are run in a row with a check after each. The
 * fixture sends the context's log to a vector, where the event lines can be read.
 */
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
    // Fetched at each call and not kept as a member, because Get creates the record and would
    // spoil the test that it does not exist yet.
    G& Configuration() { return context.Get<G>(); }
    void ExpectConfiguration(int players, int limit, G::GAME_TYPE type) {
        EXPECT_EQ(Configuration().NbPlayers, players);
        EXPECT_EQ(Configuration().GameLimit, limit);
        EXPECT_EQ(Configuration().GameType, type);
    }
    std::vector<std::string> log;
};

TEST_F(GameConfigurationTest, CreatedEmptyOnFirstAccess) {
    // Has to come before ExpectConfiguration, which creates the record by reading it.
    EXPECT_FALSE(context.Has<G>());
    ExpectConfiguration(0, 0, G::OFFLINE);
    EXPECT_TRUE(context.Has<G>());
}

TEST_F(GameConfigurationTest, SetupFromARecordIsAlwaysOffline) {
    // Players and limit are copied from the record, but its type is not: even a TOURNAMENT record
    // gives an OFFLINE game.
    for (G::GAME_TYPE type : {G::OFFLINE, G::ONLINE_CASUAL, G::ONLINE_RANKED, G::TOURNAMENT, G::DAILY_DEAL}) {
        G record;
        record.NbPlayers = 5;
        record.GameLimit = 20;
        record.GameType = type;
        Configuration().Setup(record, context.Log());
        ExpectConfiguration(5, 20, G::OFFLINE);
    }
    Configuration().SetupTournament(context.Log());
    // Source and target are one object here. A setup that reset its fields before reading the
    // source would lose the 4 and 5 left by the tournament.
    Configuration().Setup(Configuration(),
                          context.Log());  // the current record itself, as the menus may pass it
    ExpectConfiguration(4, 5, G::OFFLINE);
}

TEST_F(GameConfigurationTest, EachKindOfGameHasItsTable) {
    // Only this setup takes the caller's numbers. Starting from 3 and 10 shows that the next one
    // replaces them with its own.
    Configuration().Setup(3, 10, context.Log());
    ExpectConfiguration(3, 10, G::OFFLINE);
    Configuration().SetupOnline(G::ONLINE_CASUAL, context.Log());
    ExpectConfiguration(4, 5, G::ONLINE_CASUAL);
    Configuration().SetupOnline(G::ONLINE_RANKED, context.Log());
    ExpectConfiguration(4, 5, G::ONLINE_RANKED);
    Configuration().SetupTournament(context.Log());
    ExpectConfiguration(4, 5, G::TOURNAMENT);
    Configuration().SetupDailyDeal(context.Log());
    ExpectConfiguration(4, 4, G::DAILY_DEAL);
}

TEST_F(GameConfigurationTest, EverySetupReportsAUsageEvent) {
    Configuration().Setup(3, 10, context.Log());
    Configuration().SetupTournament(context.Log());
    // An ASSERT, so that a missing line ends the test before log is indexed.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "Event GameSetup count=3 limit=10 type=OFFLINE");
    EXPECT_EQ(log[1], "Event GameSetup count=4 limit=5 type=TOURNAMENT");
}

}  // namespace
}  // namespace zenarch
