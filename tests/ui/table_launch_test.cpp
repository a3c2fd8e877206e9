// `zenarch --table`: the launch's choices apply to this run and are never stored.
#include <gtest/gtest.h>

#include "core/game_configuration.h"
#include "platform/app_context.h"
#include "profile/rule_settings.h"
#include "profile/session.h"
#include "profile/settings.h"
#include "ui/table/table_launch.h"

namespace zenarch {
namespace {

class TableLaunchTest : public ::testing::Test {
protected:
    AppContext context{AppPaths{{}, ZENARCH_SOURCE_ASSETS}, 1};
    AppContext::Scope active{context};
    // The fallback of -999 matches no setting compared here, so a key that was never stored cannot
    // pass for a stored 0.
    int StoredInt(const char* key) { return context.Preferences().GetInt(key, -999); }
};

TEST_F(TableLaunchTest, CountsOutsideAGameAreRefusedWithTheReason) {
    struct Case {
        int players, rounds;
    };
    // Each case breaks one count and keeps the other valid: 2 and 8 players with 5 rounds, then 0
    // and 101 rounds with 4 players.
    for (const Case c : {Case{2, 5}, Case{8, 5}, Case{4, 0}, Case{4, 101}}) {
        TableLaunch launch;
        launch.players = c.players;
        launch.rounds = c.rounds;
        std::string error;
        EXPECT_FALSE(PrepareOfflineTable(context, launch, &error)) << c.players << " " << c.rounds;
        EXPECT_FALSE(error.empty());
    }
}

TEST_F(TableLaunchTest, TheGameSpeedAndCardSizeHoldForThisRunOnly) {
    // A stored speed that differs from the launch's is needed here; with the same speed in both
    // places the checks below could not tell them apart.
    Settings::Current().GameSpeed = Settings::SPEED::SLOW;
    Settings::Save();
    TableLaunch launch;
    launch.players = 6;
    launch.rounds = 10;
    launch.resume = true;
    launch.speed = TableLaunch::SpeedFromName("fast");
    launch.cardSize = TableLaunch::CardSizeFromPercent("40");
    launch.expert = TableLaunch::ExpertFromLevelName("expert");
    // The reason for a refusal is optional: a null pointer is accepted in its place.
    ASSERT_TRUE(PrepareOfflineTable(context, launch, nullptr));
    EXPECT_TRUE(Settings::Current().ExpertComputerPlayers);
    EXPECT_EQ(Settings::Current().GameSpeed, Settings::SPEED::FAST);
    EXPECT_EQ(Settings::Current().InterfaceScale, Settings::INTERFACE_SCALE::XSMALL);
    EXPECT_EQ(GameConfiguration::Current().NbPlayers, 6);
    EXPECT_EQ(GameConfiguration::Current().GameLimit, 10);
    EXPECT_EQ(GameConfiguration::Current().GameType, GameConfiguration::OFFLINE);
    EXPECT_TRUE(Session::Current().LoadExistingGame);
    // The step the test is about: saving while the launch's values are current must write the
    // player's own values. The current speed is FAST, but SLOW is what must be found in the store.
    Settings::Save();
    EXPECT_EQ(StoredInt(Settings::GAME_SPEED_KEY), static_cast<int>(Settings::SPEED::SLOW))
        << "the stored speed is the player's";
    // The test never chose a card size or a level itself, so LARGE and 0 are the values held
    // before the launch, not the XSMALL and expert it asked for.
    EXPECT_EQ(StoredInt(Settings::INTERFACE_SCALE_KEY), static_cast<int>(Settings::INTERFACE_SCALE::LARGE));
    EXPECT_EQ(StoredInt(Settings::EXPERT_COMPUTER_PLAYERS_KEY), 0) << "and so is the stored level";
}

// The table reloads the settings when a game starts (its rules are among them): the launch's
// choices must outlive every such reload of the run, and a change the player makes during
// the run is his own and stored.
TEST_F(TableLaunchTest, TheLaunchChoicesOutliveEveryReloadOfTheRun) {
    Settings::Current().GameSpeed = Settings::SPEED::SLOW;
    Settings::Save();
    TableLaunch launch;
    launch.speed = TableLaunch::SpeedFromName("fast");
    launch.cardSize = TableLaunch::CardSizeFromPercent("60");
    launch.expert = true;
    ASSERT_TRUE(PrepareOfflineTable(context, launch, nullptr));
    RuleSettings::Load(false);
    // The store still holds SLOW, so a plain reload would bring that back; the launch's FAST has
    // to be laid over it again.
    Settings::Load();
    EXPECT_TRUE(Settings::Current().ExpertComputerPlayers);
    EXPECT_EQ(Settings::Current().GameSpeed, Settings::SPEED::FAST);
    EXPECT_EQ(Settings::Current().InterfaceScale, Settings::INTERFACE_SCALE::SMALL);
    // MEDIUM is neither the stored SLOW nor the launch's FAST, so finding it after the reload
    // proves that the player's change won. Each setting is released on its own: changing the speed
    // ends the launch's hold on the speed, while the card size stays at the launch's SMALL.
    Settings::Current().GameSpeed = Settings::SPEED::MEDIUM;  // chosen at the table
    Settings::Save();
    Settings::Load();
    EXPECT_EQ(Settings::Current().GameSpeed, Settings::SPEED::MEDIUM);
    EXPECT_EQ(StoredInt(Settings::GAME_SPEED_KEY), static_cast<int>(Settings::SPEED::MEDIUM));
    EXPECT_EQ(Settings::Current().InterfaceScale, Settings::INTERFACE_SCALE::SMALL) << "still held";
}

TEST_F(TableLaunchTest, NamesOfSpeedsCardSizesAndLevelsAreThoseTheOptionsShow) {
    EXPECT_EQ(TableLaunch::SpeedFromName("slow"), Settings::SPEED::SLOW);
    EXPECT_EQ(TableLaunch::SpeedFromName("medium"), Settings::SPEED::MEDIUM);
    // A name that is not offered gives a result that tests as false, so callers can tell it from a
    // setting. The same goes for the size "50" and the level "hard" below.
    EXPECT_FALSE(TableLaunch::SpeedFromName("online")) << "online pace is not offered offline";
    EXPECT_EQ(TableLaunch::CardSizeFromPercent("100"), Settings::INTERFACE_SCALE::LARGE);
    EXPECT_EQ(TableLaunch::CardSizeFromPercent("20"), Settings::INTERFACE_SCALE::XXSMALL);
    EXPECT_FALSE(TableLaunch::CardSizeFromPercent("50"));
    EXPECT_EQ(TableLaunch::ExpertFromLevelName("standard"), false);
    EXPECT_EQ(TableLaunch::ExpertFromLevelName("expert"), true);
    EXPECT_FALSE(TableLaunch::ExpertFromLevelName("hard"));
}

}  // namespace
}  // namespace zenarch
