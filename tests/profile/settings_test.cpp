/*
 * Checks the contract between the fields of Settings and their keys in the preferences: the
 * defaults, which fields a missing or unreadable key leaves alone, and what a save writes. Load
 * treats an empty store as a first launch and fills in defaults, otherwise it reads key by key
 * into the current settings, so what a field held before the call matters. Most tests therefore
 * give fields a telling value first, then store entries and load. One test goes through a real
 * folder with two apps in turn.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/app_context.h"
#include "platform/platform_test_support.h"
#include "profile/settings.h"

namespace zenarch {
namespace {

using S = Settings;

class SettingsTest : public ::testing::Test {
protected:
    PreferencesStore& Store() { return context.Preferences(); }
    S& Current() { return S::Current(AppContext::Active()); }

    // The app has no data folder, so these tests work on a store that starts out empty.
    AppContext context{AppPaths{}, 11};
    // Makes the context the active app that AppContext::Active returns; it follows the context so
    // that it is destroyed before it.
    AppContext::Scope active{context};
};

std::string TestName(int index) {
    std::string name = "P";
    name += std::to_string(index);  // appending rather than "P" + …: GCC 12 at -O3 warns falsely on that
    return name;
}

// Every field away from its first-launch default.
void SetEveryField(S& s) {
    // Each index gets a different name, so swapped or repeated entries would be noticed after a
    // round trip.
    for (int i = 0; i < S::MAX_PLAYERS; ++i) s.GorlakPlayersNames[static_cast<std::size_t>(i)] = TestName(i);
    s.GameSpeed = S::SPEED::SLOW;
    s.LaunchCount = 12;
    s.DoNotAskReview = true;
    s.IsSoundEnabled = false;
    s.AreInitialTokensGranted = true;
    s.InterfaceScale = S::INTERFACE_SCALE::XXSMALL;
    s.AutoPass = true;
    s.AllowToPlayEqualCard = false;
    s.FinishWith2TurnGorlak = true;
    s.AllowRevolution = true;
    s.AllowJumpTurnIf2CardsSameValue = true;
    s.OnlineAllowToPlayEqualCard = false;
    s.OnlineFinishWith2TurnGorlak = true;
    s.OnlineAllowRevolution = true;
    s.OnlineAllowJumpTurnIf2CardsSameValue = true;
    s.DebugFastPlay = true;
    s.DebugFastLobby = true;
    s.DebugFastScores = true;
    s.DebugFastExchange = true;
    s.BugReportEnabled = true;
    s.ShowDisconnectLogo = true;
}

TEST_F(SettingsTest, FirstLaunchSetsDefaultsAndWritesNothing) {
    // Both flags start as true to tell them apart: Load resets AutoPass but must leave the token
    // grant alone, or the starting gift could be given a second time.
    Current().AreInitialTokensGranted = true;
    Current().AutoPass = true;
    S::Load(AppContext::Active());
    // Nothing is stored until the first Save, so starting the game once and leaving still counts
    // as a first launch next time.
    EXPECT_TRUE(Store().Entries().empty());
    for (const std::string& name : Current().GorlakPlayersNames) EXPECT_FALSE(name.empty());
    EXPECT_EQ(Current().GameSpeed, S::SPEED::MEDIUM);
    EXPECT_TRUE(Current().IsSoundEnabled);
    EXPECT_TRUE(Current().AllowToPlayEqualCard);
    EXPECT_TRUE(Current().OnlineAllowToPlayEqualCard);
    EXPECT_FALSE(Current().AutoPass);
    // The token grant is not a default of the first launch: it keeps what it was.
    EXPECT_TRUE(Current().AreInitialTokensGranted);
}

// What a new set of settings holds, seen as the store receives it: every default in one
// table, so that a changed default shows here.
TEST_F(SettingsTest, ANewSetHoldsEveryDefault) {
    // The store keeps flags as 0 or 1 and enumerations as their number, so the speed's 1 stands
    // for MEDIUM.
    const std::pair<const char*, int> DEFAULTS[] = {
        {S::GAME_SPEED_KEY, 1},
        {S::LAUNCH_COUNT_KEY, 0},
        {S::DONT_ASK_REVIEW_KEY, 0},
        {S::SOUND_KEY, 1},
        {S::INITIAL_TOKEN_GRANT_KEY, 0},
        {S::INTERFACE_SCALE_KEY, 0},
        {S::AUTO_PASS_KEY, 0},
        {S::BUG_REPORT_KEY, 0},
        {S::SHOW_DISCONNECT_LOGO_KEY, 0},
        {S::ALLOW_EQUAL_CARDS_KEY, 1},
        {S::FINISH_WITH_2_TURN_GORLAK_KEY, 0},
        {S::ALLOW_REVOLUTION_KEY, 0},
        {S::ALLOW_JUMP_TURN_KEY, 0},
        {S::ONLINE_ALLOW_EQUAL_CARDS_KEY, 1},
        {S::ONLINE_FINISH_WITH_2_TURN_GORLAK_KEY, 0},
        {S::ONLINE_ALLOW_REVOLUTION_KEY, 0},
        {S::ONLINE_ALLOW_JUMP_TURN_KEY, 0},
    };
    // Save runs without a Load before it, so the values written are those of a newly constructed
    // Settings.
    ASSERT_TRUE(S::Save(AppContext::Active()));
    for (const auto& [key, value] : DEFAULTS) EXPECT_EQ(Store().GetInt(key), value) << key;
}

TEST_F(SettingsTest, MissingKeysLeaveTheFieldsAsTheyWere) {
    SetEveryField(Current());
    // One present key is enough to avoid the first-launch path, which would replace the prepared
    // fields with defaults.
    Store().SetInt(S::GAME_SPEED_KEY, 2);
    S::Load(AppContext::Active());
    const S& s = Current();
    EXPECT_EQ(s.GameSpeed, S::SPEED::FAST);
    // Names are the exception: a missing name key empties its entry, although the helper had
    // filled it.
    for (const std::string& name : s.GorlakPlayersNames) EXPECT_EQ(name, "");
    EXPECT_EQ(s.LaunchCount, 12);
    EXPECT_TRUE(s.AutoPass);
    EXPECT_EQ(s.InterfaceScale, S::INTERFACE_SCALE::XXSMALL);
    EXPECT_FALSE(s.AllowToPlayEqualCard);
    EXPECT_TRUE(s.OnlineAllowJumpTurnIf2CardsSameValue);
    EXPECT_TRUE(s.ShowDisconnectLogo);
    // The speed is still the only entry, so Load did not write the missing keys back.
    EXPECT_EQ(Store().Entries().size(), 1u);
}

TEST_F(SettingsTest, EveryFieldSurvivesSaveAndLoad) {
    SetEveryField(Current());
    S::Save(AppContext::Active());
    // A fresh set removes the prepared values from memory, so whatever matches below came from the
    // store.
    Current() = S();
    S::Load(AppContext::Active());
    const S& s = Current();
    for (int i = 0; i < S::MAX_PLAYERS; ++i)
        EXPECT_EQ(s.GorlakPlayersNames[static_cast<std::size_t>(i)], TestName(i));
    EXPECT_EQ(s.GameSpeed, S::SPEED::SLOW);
    EXPECT_EQ(s.LaunchCount, 12);
    EXPECT_TRUE(s.DoNotAskReview);
    EXPECT_FALSE(s.IsSoundEnabled);
    EXPECT_TRUE(s.AreInitialTokensGranted);
    EXPECT_EQ(s.InterfaceScale, S::INTERFACE_SCALE::XXSMALL);
    EXPECT_TRUE(s.AutoPass);
    EXPECT_FALSE(s.AllowToPlayEqualCard);
    EXPECT_TRUE(s.FinishWith2TurnGorlak);
    EXPECT_TRUE(s.AllowRevolution);
    EXPECT_TRUE(s.AllowJumpTurnIf2CardsSameValue);
    EXPECT_FALSE(s.OnlineAllowToPlayEqualCard);
    EXPECT_TRUE(s.OnlineFinishWith2TurnGorlak);
    EXPECT_TRUE(s.OnlineAllowRevolution);
    EXPECT_TRUE(s.OnlineAllowJumpTurnIf2CardsSameValue);
    EXPECT_TRUE(s.BugReportEnabled);
    EXPECT_TRUE(s.ShowDisconnectLogo);
    // Development switches live only in development builds.
    const bool dev = ZENARCH_DEV_BUILD != 0;
    // In other builds these stay false, the value the fresh set gave them, although they were true
    // when Save ran.
    EXPECT_EQ(s.DebugFastPlay, dev);
    EXPECT_EQ(s.DebugFastLobby, dev);
    EXPECT_EQ(s.DebugFastScores, dev);
    EXPECT_EQ(s.DebugFastExchange, dev);
    // Outside development builds the key is not even written, so no trace of the switch reaches
    // the store.
    EXPECT_EQ(Store().HasKey(S::DEBUG_FAST_SCORE_KEY), dev);
}

TEST_F(SettingsTest, BooleansAreTrueOnlyForOne) {
    struct Case {
        int stored;
        bool expected;
    };
    for (const Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
        Store().SetInt(S::GAME_SPEED_KEY, 1);
        Store().SetInt(S::AUTO_PASS_KEY, c.stored);
        // The field starts as the opposite of the expected value: for a stored 2 it is true and
        // has to become false, which also shows that 2 is read as off and not skipped as
        // unreadable.
        Current().AutoPass = !c.expected;
        S::Load(AppContext::Active());
        EXPECT_EQ(Current().AutoPass, c.expected) << c.stored;
    }
}

TEST_F(SettingsTest, SoundOffMutesTheInterfaceAndTwoCountsAsOff) {
    for (int stored : {0, 2}) {
        // Full volume before each Load means that a zero afterwards comes from applying the
        // setting.
        context.Sound().SetVolume(1.0f);
        Store().SetInt(S::GAME_SPEED_KEY, 1);
        Store().SetInt(S::SOUND_KEY, stored);
        S::Load(AppContext::Active());
        EXPECT_FALSE(Current().IsSoundEnabled) << stored;
        EXPECT_EQ(context.Sound().Volume(), 0.0f) << stored;
    }
    // With sound on, Load must leave the interface at full volume.
    context.Sound().SetVolume(1.0f);
    Store().SetInt(S::SOUND_KEY, 1);
    S::Load(AppContext::Active());
    EXPECT_TRUE(Current().IsSoundEnabled);
    EXPECT_EQ(context.Sound().Volume(), 1.0f);
}

TEST_F(SettingsTest, OfflineAndOnlineSkipRulesHaveTheirOwnKeys) {
    Store().SetInt(S::GAME_SPEED_KEY, 1);
    Store().SetInt(S::ALLOW_JUMP_TURN_KEY, 1);
    Store().SetInt(S::ONLINE_ALLOW_JUMP_TURN_KEY, 0);
    S::Load(AppContext::Active());
    EXPECT_TRUE(Current().AllowJumpTurnIf2CardsSameValue);
    EXPECT_FALSE(Current().OnlineAllowJumpTurnIf2CardsSameValue);

    // Each flag is now changed and saved on its own; the other key must keep its value both times,
    // which fails if the two share a key or are written crosswise.
    Current().AllowJumpTurnIf2CardsSameValue = false;
    S::Save(AppContext::Active());
    EXPECT_EQ(Store().GetInt(S::ALLOW_JUMP_TURN_KEY), 0);
    EXPECT_EQ(Store().GetInt(S::ONLINE_ALLOW_JUMP_TURN_KEY), 0);
    Current().OnlineAllowJumpTurnIf2CardsSameValue = true;
    S::Save(AppContext::Active());
    EXPECT_EQ(Store().GetInt(S::ALLOW_JUMP_TURN_KEY), 0);
    EXPECT_EQ(Store().GetInt(S::ONLINE_ALLOW_JUMP_TURN_KEY), 1);
}

TEST_F(SettingsTest, AFailedReadSkipsOnlyItsKey) {
    // A value other than the default MEDIUM shows that a failed read keeps the field as it was and
    // does not reset it.
    Current().GameSpeed = S::SPEED::SLOW;
    Store().SetString(S::GAME_SPEED_KEY, "fast");  // present, so not a first launch
    Store().SetString(S::LAUNCH_COUNT_KEY, "many");
    Current().LaunchCount = 3;
    // This key is valid and has to be read although two others fail.
    Store().SetInt(S::AUTO_PASS_KEY, 1);
    S::Load(AppContext::Active());
    EXPECT_EQ(Current().GameSpeed, S::SPEED::SLOW);
    EXPECT_EQ(Current().LaunchCount, 3);
    EXPECT_TRUE(Current().AutoPass);
}

TEST_F(SettingsTest, AStoredNumberOutsideAnEnumerationIsRefused) {
    Store().SetInt(S::GAME_SPEED_KEY, 9);
    // One number lies above its enumeration and one below, so both ends of the range check are
    // covered.
    Store().SetInt(S::INTERFACE_SCALE_KEY, -1);
    Current().GameSpeed = S::SPEED::FAST;
    Current().InterfaceScale = S::INTERFACE_SCALE::SMALL;
    S::Load(AppContext::Active());
    // The earlier values stay, as they do for a key that holds text.
    EXPECT_EQ(Current().GameSpeed, S::SPEED::FAST);
    EXPECT_EQ(Current().InterfaceScale, S::INTERFACE_SCALE::SMALL);
}

TEST_F(SettingsTest, ABadNameEndsTheNamesButNotTheOtherKeys) {
    Store().SetInt(S::GAME_SPEED_KEY, 0);
    Store().SetString("PlayerName0", "Ada");
    Store().SetInt("PlayerName1", 5);
    Store().SetString("PlayerName2", "Cy");
    S::Load(AppContext::Active());
    EXPECT_EQ(Current().GorlakPlayersNames[0], "Ada");
    EXPECT_EQ(Current().GorlakPlayersNames[1], "");
    // "Cy" is stored and readable, but reading names stops at the first bad entry, so it is not
    // reached.
    EXPECT_EQ(Current().GorlakPlayersNames[2], "");
    // The stored 0 means SLOW; it is applied although the names ended early.
    EXPECT_EQ(Current().GameSpeed, S::SPEED::SLOW);
}

TEST_F(SettingsTest, DevelopmentSwitchesAreReadOnlyByDevelopmentBuilds) {
    Store().SetInt(S::GAME_SPEED_KEY, 1);
    Store().SetInt(S::DEBUG_FAST_PLAY_KEY, 1);
    Store().SetInt(S::DEBUG_FAST_SCORE_KEY, 1);
    S::Load(AppContext::Active());
    // The same stored 1 is ignored elsewhere, so a data folder taken over from a development build
    // cannot switch the shortcuts on.
    EXPECT_EQ(Current().DebugFastPlay, ZENARCH_DEV_BUILD != 0);
    EXPECT_EQ(Current().DebugFastScores, ZENARCH_DEV_BUILD != 0);
}

// The next launch is another app on the same data folder: what Save wrote must be on disk.
TEST(SettingsFile, SavedSettingsReachTheNextLaunch) {
    // The folder is declared outside both blocks because it has to outlive the two apps that use
    // it.
    const zenarch::testing::TempFolder temp;
    const std::filesystem::path folder = temp.Path();
    {
        // The block closes the first app before the second one opens the folder, as when the game
        // is quit and started again.
        AppContext first(AppPaths{folder, {}}, 1);
        AppContext::Scope active(first);
        S::Load(AppContext::Active());
        S::Current(AppContext::Active()).LaunchCount = 4;
        S::Current(AppContext::Active()).AllowRevolution = true;
        S::Save(AppContext::Active());
    }
    {
        AppContext next(AppPaths{folder, {}}, 2);
        AppContext::Scope active(next);
        S::Load(AppContext::Active());
        EXPECT_EQ(S::Current(AppContext::Active()).LaunchCount, 4);
        EXPECT_TRUE(S::Current(AppContext::Active()).AllowRevolution);
        // On a later launch a missing name would come back empty, so a non-empty one shows that
        // the names picked at the first launch were saved too.
        EXPECT_FALSE(S::Current(AppContext::Active()).GorlakPlayersNames[0].empty());
    }
}

TEST_F(SettingsTest, NamesAreStoredUnderTheirIndex) {
    // Only one name is set and no Load runs first, so the others are still empty when saved.
    Current().GorlakPlayersNames[6] = "Zoe";
    S::Save(AppContext::Active());
    EXPECT_EQ(Store().GetString("PlayerName6"), "Zoe");
    EXPECT_EQ(Store().GetString("PlayerName0"), "");
}

}  // namespace
}  // namespace zenarch
