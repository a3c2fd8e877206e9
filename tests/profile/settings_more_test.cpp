/*
 * Checks what Settings does with a store that is new, partly unreadable or partly lost, and when
 * the rating prompt and the list of other games are offered. Values that cannot be read are
 * reported, skipped and left in the store; Save replaces one only after its field has changed
 * since loading. The tests write raw entries through the fixture's store, load, edit the current
 * settings, save, and read the raw entries again.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/app_context.h"
#include "profile/damage_notice.h"
#include "profile/kovo_player.h"
#include "profile/settings.h"
#include "profile_fixture.h"

namespace zenarch {
namespace {

using testing::ProfileTest;
using S = Settings;
using SettingsStore = ProfileTest;

TEST_F(SettingsStore, FirstLaunchNamesTheComputerPlayersFromTheProfileLists) {
    // The language has to be set before Load, which picks the names while it fills in a first
    // launch.
    App().Texts().SetCurrentLanguage("French");
    S::Load(AppContext::Active());
    for (const std::string& name : S::Current(AppContext::Active()).GorlakPlayersNames) {
        const auto& men = KovoPlayer::DEFAULT_PLAYERS_MALE_NAMES_FR;
        const auto& women = KovoPlayer::DEFAULT_PLAYERS_FEMALE_NAMES_FR;
        EXPECT_TRUE(std::find(men.begin(), men.end(), name) != men.end() ||
                    std::find(women.begin(), women.end(), name) != women.end())
            << name;
    }
}

// What this build cannot read stays in the store until the player changes that setting.
TEST_F(SettingsStore, UnreadableValuesAreReportedAndKeptBySave) {
    Store().SetString(S::GAME_SPEED_KEY, "fast");
    Store().SetString(S::LAUNCH_COUNT_KEY, "many");
    // This is a readable number but outside the enumeration, so it counts as unreadable just like
    // the two texts above.
    Store().SetInt(S::INTERFACE_SCALE_KEY, 9);
    Store().SetInt(S::AUTO_PASS_KEY, 1);
    S::Load(AppContext::Active());
    // A bad entry does not stop the loading: this one is still read.
    EXPECT_TRUE(S::Current(AppContext::Active()).AutoPass);
    EXPECT_TRUE(DamageNotice::Current(AppContext::Active()).HasUnreadValues());
    EXPECT_TRUE(LogMentions("Unreadable stored value skipped: InterfaceScaleKey = \"9\""));
    ASSERT_TRUE(S::Save(AppContext::Active()));
    EXPECT_EQ(Store().GetString(S::GAME_SPEED_KEY), "fast");
    EXPECT_EQ(Store().GetString(S::LAUNCH_COUNT_KEY), "many");
    EXPECT_EQ(Store().GetInt(S::INTERFACE_SCALE_KEY), 9);

    // The count stood at its default 0 because "many" was skipped, so the increment gives 1 and
    // Save may now replace the text.
    S::Current(AppContext::Active()).LaunchCount += 1;  // the start-up counts the launch
    S::Current(AppContext::Active()).GameSpeed = S::SPEED::FAST;
    ASSERT_TRUE(S::Save(AppContext::Active()));
    EXPECT_EQ(Store().GetInt(S::LAUNCH_COUNT_KEY), 1);
    EXPECT_EQ(Store().GetInt(S::GAME_SPEED_KEY), 2);
    // The scale was not edited, so its 9 stays through a second save as well.
    EXPECT_EQ(Store().GetInt(S::INTERFACE_SCALE_KEY), 9);
}

TEST_F(SettingsStore, NamesAfterADamagedOneAreNotOverwritten) {
    Store().SetInt(S::GAME_SPEED_KEY, 1);
    Store().SetString("PlayerName0", "Ada");
    // A number under a name key ends the reading of names, so "Cy" at index 2 is never loaded.
    // Save must still leave that entry alone instead of writing the empty name held in memory.
    Store().SetInt("PlayerName1", 5);
    Store().SetString("PlayerName2", "Cy");
    S::Load(AppContext::Active());
    ASSERT_TRUE(S::Save(AppContext::Active()));
    EXPECT_EQ(Store().GetString("PlayerName0"), "Ada");
    EXPECT_EQ(Store().GetInt("PlayerName1"), 5);
    EXPECT_EQ(Store().GetString("PlayerName2"), "Cy");
    EXPECT_EQ(Store().GetString("PlayerName3"), "");
    // Only the edited index is written; the unread name after it stays protected.
    S::Current(AppContext::Active()).GorlakPlayersNames[1] = "Bo";
    ASSERT_TRUE(S::Save(AppContext::Active()));
    EXPECT_EQ(Store().GetString("PlayerName1"), "Bo");
    EXPECT_EQ(Store().GetString("PlayerName2"), "Cy");
}

// A damaged file may lose "GameSpeed" and keep the rest: that is no first launch.
TEST_F(SettingsStore, StoreThatLostTheSpeedKeepsItsOtherSettings) {
    Store().SetInt(S::LAUNCH_COUNT_KEY, 40);
    Store().SetInt(S::AUTO_PASS_KEY, 1);
    Store().SetString("PlayerName3", "Zoe");
    S::Load(AppContext::Active());
    EXPECT_EQ(S::Current(AppContext::Active()).LaunchCount, 40);
    EXPECT_TRUE(S::Current(AppContext::Active()).AutoPass);
    // The names 0 to 2 are missing here, which does not end the reading of names; only an entry of
    // the wrong type does.
    EXPECT_EQ(S::Current(AppContext::Active()).GorlakPlayersNames[3], "Zoe");
    // The lost speed falls back to its default.
    EXPECT_EQ(S::Current(AppContext::Active()).GameSpeed, S::SPEED::MEDIUM);
}

TEST(SettingsRatingPrompt, OfferedAtFiveThenEveryThirdLaunch) {
    struct Case {
        int launches;
        bool declined;
        bool asked;
        bool offered;
    };
    // Prompts fall on launches 5, 8 and 11. Launch 8 appears three times: offered when nothing
    // speaks against it, withheld once the player has declined for good, and withheld when the
    // caller says it was already asked.
    for (const Case c :
         {Case{4, false, false, false}, Case{5, false, false, true}, Case{6, false, false, false},
          Case{7, false, false, false}, Case{8, false, false, true}, Case{11, false, false, true},
          Case{8, true, false, false}, Case{8, false, true, false}}) {
        S settings;
        settings.LaunchCount = c.launches;
        settings.DoNotAskReview = c.declined;
        EXPECT_EQ(settings.ShouldOfferRatingPrompt(c.asked), c.offered) << c.launches;
    }
    S settings;
    // The list of other games starts at the third launch, earlier than the first rating prompt.
    settings.LaunchCount = 2;
    EXPECT_FALSE(settings.ShouldListOtherGames());
    settings.LaunchCount = 3;
    EXPECT_TRUE(settings.ShouldListOtherGames());
}

TEST_F(SettingsStore, StartingGiftIsStoredWithItsFlag) {
    S::Load(AppContext::Active());
    KovoPlayer::GrantInitialTokens(AppContext::Active());
    EXPECT_EQ(KovoPlayer::TokensCount(AppContext::Active()), 1000);
    EXPECT_TRUE(S::Current(AppContext::Active()).AreInitialTokensGranted);
    // The test never calls Save, so the grant itself has to store the tokens and the flag. If only
    // the tokens were kept, a restart could grant them again.
    Reopen();
    S::Load(AppContext::Active());
    EXPECT_TRUE(S::Current(AppContext::Active()).AreInitialTokensGranted);
    EXPECT_EQ(KovoPlayer::TokensCount(AppContext::Active()), 1000);
}

}  // namespace
}  // namespace zenarch
