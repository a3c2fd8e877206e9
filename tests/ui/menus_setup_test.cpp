/*
 * Drives the menus by simulated taps from the main menu to an offline table and through the rules
 * screen, checking the panel, header, message or stored preference that results. Each test
 * launches to the main menu first, then moves with TapAndSettle, which lets a transition finish
 * before the next check. Where a passing state matters, a plain Tap with a measured Wait takes its
 * place. The rules tests also depend on the order of leaving and reading, because switches reach
 * the preferences only when the screen is left.
 */
#include "core/game_configuration.h"
#include "platform/app_context.h"
#include "ui/how_to_play_panel_script.h"
#include "ui/menus_app_fixture.h"

namespace zenarch::testing {
namespace {

// The fixture's two fields carry what the table scene saw out of the scene callback and into the
// test body.
class OfflineSetupTest : public MenuAppTest {
protected:
    // A table scene that only records that it was built, with the configuration it found.
    void RegisterTable() {
        // The callback runs later, when the scene manager builds the scene, so it opens its own
        // context scope before reading AppContext::Active(). The registration has to be in place
        // before the rounds are chosen, since the loading panel then opens "GorlakGame" by name.
        app->ctx.Get<scene::SceneManager>().Register("GorlakGame", [this](scene::Element&) {
            AppContext::Scope active(app->ctx);
            tableBuilt = true;
            found = AppContext::Active().Get<GameConfiguration>();
        });
    }
    bool tableBuilt = false;
    // Holds a default configuration until the callback runs, so it means something only once
    // tableBuilt is true.
    GameConfiguration found;
};

TEST_F(OfflineSetupTest, FourPlayersAndTenRoundsOpenAnOfflineTableOfThatSize) {
    LaunchOnMainMenu();
    RegisterTable();
    app->TapAndSettle("PlayOfflineButton");
    EXPECT_EQ(app->CurrentPanel(), "GameMode");
    EXPECT_EQ(app->Header(), "Game mode");
    app->TapAndSettle("QuickGameButton");
    EXPECT_EQ(app->CurrentPanel(), "GameSetupPlayers");
    EXPECT_EQ(app->Header(), "Number of players");
    app->TapAndSettle("Players4");
    EXPECT_EQ(app->CurrentPanel(), "GameSetupRounds");
    EXPECT_EQ(app->Header(), "Number of rounds");
    // Settling here could run past the loading panel. The checks look instead at 0.3 s, when that
    // panel is up and no table exists, and at 0.3 + 0.6 = 0.9 s, when the table must be built.
    app->Tap("Rounds10");
    app->Wait(0.3);
    EXPECT_EQ(app->CurrentPanel(), "LoadingScene");
    // With nothing left on the stack, the back key cannot return from the loading panel to the
    // set-up screens.
    EXPECT_TRUE(app->Menus().NavigationBackStack.empty());
    EXPECT_FALSE(tableBuilt);  // the table opens a moment after the loading panel
    app->Wait(0.6);
    // This one is fatal because the comparisons below would otherwise read the default
    // configuration.
    ASSERT_TRUE(tableBuilt);
    EXPECT_EQ(found.NbPlayers, 4);
    EXPECT_EQ(found.GameLimit, 10);
    EXPECT_EQ(found.GameType, GameConfiguration::OFFLINE);
    // Tells a new game apart from a continued one, which opens the same scene with this flag set.
    EXPECT_FALSE(app->CurrentSession().LoadExistingGame);
    EXPECT_EQ(app->ctx.Get<scene::SceneManager>().ActiveSceneName(), "GorlakGame");
}

TEST_F(OfflineSetupTest, TheBackKeyWalksTheSetUpBackToTheMainMenu) {
    LaunchOnMainMenu();
    app->TapAndSettle("PlayOfflineButton");
    app->TapAndSettle("QuickGameButton");
    app->TapAndSettle("Players3");
    // Each step back undoes one choice: rounds to players, players to game mode, then game mode to
    // the main menu. The last step uses the on-screen button to show that it follows the same path
    // as the key.
    app->Back();
    EXPECT_EQ(app->CurrentPanel(), "GameSetupPlayers");
    app->Back();
    EXPECT_EQ(app->CurrentPanel(), "GameMode");
    app->TapAndSettle("BackButton");
    EXPECT_EQ(app->CurrentPanel(), "MainMenu");
    // One step too many would have ended the application, as the back key does on the main menu.
    EXPECT_FALSE(app->QuitRequested());
}

// RegisterTable is deliberately not called, so the loading panel finds no "GorlakGame" scene to
// open.
TEST_F(OfflineSetupTest, WithoutATableInTheBuildTheLoadingPanelSaysSoAndGoesBack) {
    LaunchOnMainMenu();
    app->TapAndSettle("PlayOfflineButton");
    app->TapAndSettle("QuickGameButton");
    app->TapAndSettle("Players5");
    app->TapAndSettle("Rounds20");
    app->Wait(0.6);
    EXPECT_EQ(app->Message(), "This screen is coming soon!");
    // Closing the message leads to the main menu and not to the rounds screen the player came
    // from.
    app->TapAndSettle("SingleButton");
    EXPECT_EQ(app->CurrentPanel(), "MainMenu");
}

// Buttons to tap in order. The last one is the entry under test; those before it lead there,
// including any that answer a message on the way.
struct ComingSoonCase {
    std::vector<std::string> taps;
};

class ComingSoonTest : public MenuAppTest, public ::testing::WithParamInterface<ComingSoonCase> {};

TEST_P(ComingSoonTest, AScreenNotBuiltYetAnswersComingSoonAndStaysPut) {
    LaunchOnMainMenu();
    std::string panel;
    for (const auto& tap : GetParam().taps) {
        // Read before each tap, so after the loop it names the panel on which the last button was
        // tapped. Comparing with it shows that this final tap changed no panel.
        panel = app->CurrentPanel();
        app->TapAndSettle(tap);
    }
    EXPECT_EQ(app->Message(), "This screen is coming soon!");
    EXPECT_EQ(app->CurrentPanel(), panel);
}

// The ranked online game is announced but not offered (the first online visit's warning is
// answered first).
INSTANTIATE_TEST_SUITE_P(Entries, ComingSoonTest,
                         ::testing::Values(ComingSoonCase{
                             {"PlayOnlineButton", "SingleButton", "RankedGameButton"}}));

TEST_F(MenuAppTest, TheAvatarButtonsSayWhichAvatarIsToBeEdited) {
    LaunchOnMainMenu();
    app->TapAndSettle("OptionsButton");
    app->TapAndSettle("AvatarButton3");
    // AvatarButton3 gives 3 and the player's own avatar gives 0. Testing 3 first means the later 0
    // must have been written, and is not just a value left from the start.
    EXPECT_EQ(app->CurrentSession().AvatarToEdit, 3);
    app->Back();  // closes the message
    app->TapAndSettle("PlayerAvatarButton");
    EXPECT_EQ(app->CurrentSession().AvatarToEdit, 0);
}

class RulesScreenTest : public MenuAppTest {
protected:
    // Returns void because the fatal ASSERT macros can be used only in functions without a return
    // value.
    void OpenRules() {
        LaunchOnMainMenu();
        app->TapAndSettle("PlayOfflineButton");
        app->TapAndSettle("RulesButton");
        ASSERT_EQ(app->CurrentPanel(), "GameModificationRules");
    }
    // Looks the switch up on each call, so every check reads its state at that moment.
    menus::MenuToggle& Toggle(const std::string& name) { return app->Find<menus::MenuToggle>(name); }
};

TEST_F(RulesScreenTest, TheSwitchesShowTheStoredRulesAndAreStoredWhenLeft) {
    OpenRules();
    EXPECT_EQ(app->Header(), "Game rules");
    EXPECT_TRUE(Toggle("AllowToPlayEqualToggle").IsOn());  // the first launch's defaults
    EXPECT_FALSE(Toggle("AllowRevolutionToggle").IsOn());
    app->TapAndSettle("AllowRevolutionToggle");
    app->TapAndSettle("FinishWith2TurnGorlakToggle");
    app->TapAndSettle("AllowJumpTurnIf2CardsSameValueToggle");
    // The default of 0 makes this hold whether the key is absent or stored as off. The preference
    // keys are spelled differently from the switch names, so both spellings have to be kept as
    // they are.
    EXPECT_FALSE(app->ctx.Preferences().GetInt("AlloWRevolution", 0) == 1);  // not before leaving
    app->Back();
    EXPECT_EQ(app->StoredInt("AlloWRevolution"), 1);
    EXPECT_EQ(app->StoredInt("FinishWith2TurnGorlak"), 1);
    EXPECT_EQ(app->StoredInt("AllowJumpTurnIf2CardsSameValueKey"), 1);
    EXPECT_EQ(app->StoredInt("OnlineAllowJumpTurnIf2CardsSameValueKey"), 0);  // the online set is apart
    app->TapAndSettle("RulesButton");
    EXPECT_TRUE(Toggle("AllowRevolutionToggle").IsOn());
}

// The page speaks of the switches as they stand, before they are stored.
TEST_F(RulesScreenTest, HowToPlayOpensFromTheRulesWithTheSwitchesAsTheyStand) {
    OpenRules();
    app->Tap("AllowRevolutionToggle");
    // The expected text is built from the switch's state after the tap, so the test does not
    // depend on which way the rule stood before.
    const bool revolution = app->Find<menus::MenuToggle>("AllowRevolutionToggle").IsOn();
    app->TapAndSettle("HowToPlayButton");
    auto& page = app->Find<HowToPlayPanelScript>("HowToPlayPanel");
    ASSERT_TRUE(page.IsShown());
    const std::string expected = std::string("Revolution: four of a kind turns the order upside down — ") +
                                 (revolution ? "on" : "off");
    // Picks the third line of the last section by position, so adding or moving lines on the page
    // changes what is compared here.
    EXPECT_EQ(page.Sections().back().lines[2], expected);
    app->Back();
    EXPECT_FALSE(page.IsShown());
    EXPECT_EQ(app->CurrentPanel(), "GameModificationRules") << "the back key closed the page only";
}

TEST_F(RulesScreenTest, TurningEqualCardsOffTurnsTheSkipOffAndDisablesItsSwitch) {
    OpenRules();
    // The skip is turned on first; otherwise finding it off later would prove nothing about the
    // equal cards switch.
    app->TapAndSettle("AllowJumpTurnIf2CardsSameValueToggle");
    ASSERT_TRUE(Toggle("AllowJumpTurnIf2CardsSameValueToggle").IsOn());
    app->TapAndSettle("AllowToPlayEqualToggle");
    EXPECT_FALSE(Toggle("AllowJumpTurnIf2CardsSameValueToggle").IsOn());
    EXPECT_FALSE(Toggle("AllowJumpTurnIf2CardsSameValueToggle").Interactable());
    app->TapAndSettle("AllowJumpTurnIf2CardsSameValueToggle");  // greyed: nothing happens
    EXPECT_FALSE(Toggle("AllowJumpTurnIf2CardsSameValueToggle").IsOn());
    app->Back();
    // The switch AllowToPlayEqualToggle is stored under the key AllowEqualCards. Both rules must
    // be stored as 0, so the forced change of the skip is saved like one made by hand.
    EXPECT_EQ(app->StoredInt("AllowEqualCards"), 0);
    EXPECT_EQ(app->StoredInt("AllowJumpTurnIf2CardsSameValueKey"), 0);
}

TEST_F(RulesScreenTest, TurningEqualCardsBackOnEnablesTheSkipSwitchWhichStaysOff) {
    OpenRules();
    // Equal cards start on, so the first tap turns them off and the second turns them on again.
    // Only the skip switch's ability to be tapped comes back; no value is set for the player.
    app->TapAndSettle("AllowToPlayEqualToggle");
    app->TapAndSettle("AllowToPlayEqualToggle");
    EXPECT_TRUE(Toggle("AllowJumpTurnIf2CardsSameValueToggle").Interactable());
    EXPECT_FALSE(Toggle("AllowJumpTurnIf2CardsSameValueToggle").IsOn());
}

TEST_F(RulesScreenTest, TheHelpButtonsExplainTheRevolutionAndTheSkip) {
    OpenRules();
    app->TapAndSettle("RevolutionHelpButton");
    EXPECT_EQ(app->Message(), app->ctx.Texts().Get("RevolutionExplanation"));
    // The first message is closed before the second help button is tapped, so the next text
    // checked belongs to that button.
    app->TapAndSettle("SingleButton");
    EXPECT_FALSE(app->MessageShown());
    app->TapAndSettle("JumpHelpButton");
    EXPECT_EQ(app->Message(), app->ctx.Texts().Get("JumpExplanation"));
}

}  // namespace
}  // namespace zenarch::testing
