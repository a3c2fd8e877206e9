/*
 * Checks how the rules of a game are loaded into the app's RuleFlags and saved from them. Offline
 * games take the player's stored options; online games take the remote values, and the store keeps
 * a copy of the last ones seen. Load returns true only when online rules differ from that copy,
 * and an online Save leaves both the store and the settings alone. The tests set the flags, the
 * store or the remote first, then compare all of them after the call.
 */
#include <gtest/gtest.h>

#include "core/core_test_fixture.h"
#include "core/rules.h"
#include "platform/app_context.h"
#include "profile/rule_settings.h"
#include "profile/settings.h"

namespace zenarch {
namespace {

class RuleSettingsTest : public CoreTest {
protected:
    PreferencesStore& Store() { return context.Preferences(); }
    // A store that has been saved once, so that loading it is not a first launch.
    void MarkLaunched() { Store().SetInt(Settings::GAME_SPEED_KEY, 1); }
};

TEST_F(RuleSettingsTest, OfflineRulesComeFromTheStoredOptions) {
    MarkLaunched();
    Store().SetInt(Settings::ALLOW_EQUAL_CARDS_KEY, 0);
    Store().SetInt(Settings::FINISH_WITH_2_TURN_GORLAK_KEY, 1);
    Store().SetInt(Settings::ALLOW_REVOLUTION_KEY, 1);
    Store().SetInt(Settings::ALLOW_JUMP_TURN_KEY, 1);
    // The online set must not leak into an offline game.
    Store().SetInt(Settings::ONLINE_ALLOW_EQUAL_CARDS_KEY, 1);
    // Equal cards and revolution get the opposite value of their offline options, so reading the
    // wrong set would change the result.
    Store().SetInt(Settings::ONLINE_ALLOW_REVOLUTION_KEY, 0);
    EXPECT_FALSE(RuleSettings::Load(AppContext::Active(), false));
    EXPECT_EQ(AppContext::Active().Get<RuleFlags>(), (RuleFlags{false, true, true, true}));
}

TEST_F(RuleSettingsTest, OnlineRulesDefaultWhenTheRemoteHasNoValues) {
    // The flags start as the reverse of the defaults, so a Load that left them untouched would
    // fail.
    AppContext::Active().Get<RuleFlags>() = RuleFlags{false, true, true, true};
    // A fresh install's last-seen online rules are the defaults: nothing has changed.
    EXPECT_FALSE(RuleSettings::Load(AppContext::Active(), true));
    EXPECT_EQ(AppContext::Active().Get<RuleFlags>(), (RuleFlags{true, false, false, false}));
}

TEST_F(RuleSettingsTest, ChangedOnlineRulesAreReportedOnce) {
    MarkLaunched();
    context.Remote().SetBool(Rules::ALLOW_REVOLUTION_KEY, true);
    context.Remote().SetBool(Rules::ALLOW_TO_PLAY_EQUAL_CARD_KEY, false);
    EXPECT_TRUE(RuleSettings::Load(AppContext::Active(), true));
    // The first flag is the equal-card rule and the third is revolution; the two rules without a
    // remote value stay at their default, false.
    EXPECT_EQ(AppContext::Active().Get<RuleFlags>(), (RuleFlags{false, false, true, false}));
    EXPECT_EQ(Store().GetInt(Settings::ONLINE_ALLOW_REVOLUTION_KEY), 1);
    EXPECT_EQ(Store().GetInt(Settings::ONLINE_ALLOW_EQUAL_CARDS_KEY), 0);
    // The first Load stored the new rules as the last seen, so the same remote values no longer
    // count as a change.
    EXPECT_FALSE(RuleSettings::Load(AppContext::Active(), true));
    EXPECT_EQ(AppContext::Active().Get<RuleFlags>(), (RuleFlags{false, false, true, false}));
}

TEST_F(RuleSettingsTest, OnlineRulesLeaveThePlayersOwnOptionsAlone) {
    MarkLaunched();
    Store().SetInt(Settings::ALLOW_REVOLUTION_KEY, 0);
    context.Remote().SetBool(Rules::ALLOW_REVOLUTION_KEY, true);
    EXPECT_TRUE(RuleSettings::Load(AppContext::Active(), true));
    EXPECT_EQ(Store().GetInt(Settings::ALLOW_REVOLUTION_KEY), 0);
    // The loaded settings have to stay in step with the store, so the online value must not show
    // up here either.
    EXPECT_FALSE(Settings::Current(AppContext::Active()).AllowRevolution);
}

TEST_F(RuleSettingsTest, SavingOnlineRulesChangesNothing) {
    MarkLaunched();
    Store().SetInt(Settings::ALLOW_REVOLUTION_KEY, 0);
    Store().SetInt(Settings::ONLINE_ALLOW_REVOLUTION_KEY, 0);
    Settings::Load(AppContext::Active());
    // A snapshot of the whole store catches a write to any key, not only to the revolution ones.
    const auto storedBefore = Store().Entries();
    AppContext::Active().Get<RuleFlags>() = RuleFlags{false, true, true, true};
    RuleSettings::Save(AppContext::Active(), true);
    EXPECT_EQ(Store().Entries(), storedBefore);
    EXPECT_FALSE(Settings::Current(AppContext::Active()).AllowRevolution);
    EXPECT_FALSE(Settings::Current(AppContext::Active()).OnlineAllowRevolution);
}

TEST_F(RuleSettingsTest, SavedOfflineRulesAreWhatTheNextGameLoads) {
    AppContext::Active().Get<RuleFlags>() = RuleFlags{false, true, true, false};
    RuleSettings::Save(AppContext::Active(), false);
    // Clearing the flags makes sure that the next Load gets its values from what Save stored.
    AppContext::Active().Get<RuleFlags>() = RuleFlags{};
    EXPECT_FALSE(RuleSettings::Load(AppContext::Active(), false));
    EXPECT_EQ(AppContext::Active().Get<RuleFlags>(), (RuleFlags{false, true, true, false}));
    // The online copies keep their defaults.
    EXPECT_EQ(Store().GetInt(Settings::ONLINE_ALLOW_EQUAL_CARDS_KEY), 1);
    EXPECT_EQ(Store().GetInt(Settings::ONLINE_ALLOW_REVOLUTION_KEY), 0);
}

}  // namespace
}  // namespace zenarch
