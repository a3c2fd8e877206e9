/*
 * Walks through the online setup screen: the first-visit warning, the offer to read changed rules,
 * the rules screen, starting a friendly game, and the text about the connection. Rules are changed
 * through the remote configuration and take effect on the screens when these are opened, so tests
 * leave and reopen a screen to see a change. What the player has already been told is remembered
 * between visits, and for the warning also between launches.
 */
#include "core/game_configuration.h"
#include "platform/app_context.h"
#include "platform/room/room_connection.h"
#include "profile/kovo_player_storage.h"
#include "ui/menus_app_fixture.h"

namespace zenarch::testing {
namespace {

class OnlineSetupTest : public MenuAppTest {
protected:
    // An ASSERT needs a function that returns void, and a failure ends just this helper, not the
    // test that called it.
    void OpenOnlineSetUp() {
        app->TapAndSettle("PlayOnlineButton");
        ASSERT_EQ(app->CurrentPanel(), "GameSetupOnline");
    }
    // From the main menu past the first visit's warning.
    void FirstVisit() {
        // The warning has to be dismissed, because an open message box takes the presses meant for
        // the screen below it.
        OpenOnlineSetUp();
        ASSERT_TRUE(app->MessageShown());
        app->TapAndSettle("SingleButton");
    }
    void SetRemoteRule(const char* key, bool on) { app->ctx.Remote().SetBool(key, on); }
    std::string Line(const std::string& name) { return app->Find<scene::Label>(name).Text(); }
};

TEST_F(OnlineSetupTest, TheFirstVisitWarnsOnceAndRemembersItInTheProfile) {
    LaunchOnMainMenu();
    OpenOnlineSetUp();
    EXPECT_EQ(app->Header(), "Play online");
    EXPECT_TRUE(app->Message().starts_with("Welcome online!")) << app->Message();
    // Already stored while the warning is still on the screen, not when it is answered.
    EXPECT_EQ(app->StoredInt(KovoPlayerStorage::WARNED_MULTIPLAYER_KEY), 1);
    app->TapAndSettle("SingleButton");
    app->Back();

    // A new run on the same saved data, which shows that the memory of the warning comes from
    // storage and not from the running app.
    Launch();  // a later launch of the program
    ASSERT_TRUE(app->WaitForPanel("MainMenu"));
    app->Settle();
    OpenOnlineSetUp();
    EXPECT_FALSE(app->MessageShown());
}

// The first visit records the current rules as seen without asking about them. Afterwards a
// difference from the rules last seen brings up the question, and either answer leads on to a
// usable screen.
TEST_F(OnlineSetupTest, ChangedOnlineRulesAreOfferedOnceAndYesOpensThem) {
    LaunchOnMainMenu();
    FirstVisit();
    app->Back();
    OpenOnlineSetUp();
    EXPECT_FALSE(app->MessageShown()) << "the rules seen at the first visit have not changed";
    app->Back();

    SetRemoteRule("AllowRevolution", true);
    OpenOnlineSetUp();
    EXPECT_EQ(app->Message(), "The rules of online games have changed. Would you like to read them?");
    app->TapAndSettle("YesButton");
    EXPECT_EQ(app->CurrentPanel(), "GameOnlineRules");
    EXPECT_EQ(app->Header(), "Online rules");
    EXPECT_EQ(Line("RevolutionLine"), "Four cards of one value start a revolution.");
    app->Back();
    EXPECT_EQ(app->CurrentPanel(), "GameSetupOnline");
    app->Back();

    // Switching the rule back is a change again, because the comparison is with the rules last
    // seen, which had the revolution on, and not with those of the first visit.
    SetRemoteRule("AllowRevolution", false);
    OpenOnlineSetUp();
    app->TapAndSettle("NoButton");
    EXPECT_FALSE(app->MessageShown());
    EXPECT_EQ(app->CurrentPanel(), "GameSetupOnline");
}

TEST_F(OnlineSetupTest, TheRulesScreenSaysEachOnlineRuleAndItsHelp) {
    // One configuration with the four lines expected on the rules screen, in the order they are
    // read below, and the opening words of the two help messages.
    struct Case {
        bool equal, jump, finishPenalty, revolution;
        std::vector<std::string> lines;
        std::string revolutionHelp, jumpHelp;
    };
    const std::vector<Case> cases = {
        {true,
         true,
         false,
         true,
         {"Cards of equal value may be laid.", "Two cards of one value in a row skip the next player.",
          "You may go out on your strongest cards.", "Four cards of one value start a revolution."},
         "Revolution:",
         "Skip:"},
        // Without equal plays there is no skip, whatever the configuration says.
        {false,
         true,
         true,
         false,
         {"Every play must be stronger.", "No turn is skipped.",
          "Going out on the strongest cards sends you to the last free place.", "No revolution."},
         "No revolution online",
         "No skip online"},
    };
    LaunchOnMainMenu();
    FirstVisit();
    // Both configurations run in one launch. The Back at the end of a pass returns to the setup
    // screen, where the next pass finds OnlineRulesButton again.
    for (const Case& c : cases) {
        SetRemoteRule("AllowToPlayEqualCard", c.equal);
        SetRemoteRule("AllowJumpTurnIf2CardsSameValue", c.jump);
        SetRemoteRule("FinishWith2TurnGorlak", c.finishPenalty);
        SetRemoteRule("AllowRevolution", c.revolution);
        app->TapAndSettle("OnlineRulesButton");
        ASSERT_EQ(app->CurrentPanel(), "GameOnlineRules");
        EXPECT_EQ((std::vector<std::string>{Line("EqualCardsLine"), Line("JumpTurnLine"),
                                            Line("FinishWith2Line"), Line("RevolutionLine")}),
                  c.lines);
        app->TapAndSettle("OnlineRevolutionHelpButton");
        EXPECT_TRUE(app->Message().starts_with(c.revolutionHelp)) << app->Message();
        // The box must go before the next help button is tapped, or it would take that tap.
        app->TapAndSettle("SingleButton");
        app->TapAndSettle("OnlineJumpHelpButton");
        EXPECT_TRUE(app->Message().starts_with(c.jumpHelp)) << app->Message();
        app->TapAndSettle("SingleButton");
        app->Back();
    }
}

TEST_F(OnlineSetupTest, TheFriendlyGameOpensAnOnlineTableOfFourSeatsAndFiveRounds) {
    LaunchOnMainMenu();
    bool tableBuilt = false;
    GameConfiguration found;
    // Puts a probe in place of the game scene. It copies the configuration at the moment the scene
    // is built, which is what a real table would start from.
    app->ctx.Get<scene::SceneManager>().Register("GorlakGame", [&](scene::Element&) {
        // Makes this app's context the active one while the probe runs, since the next lines read
        // through Active.
        AppContext::Scope active(app->ctx);
        tableBuilt = true;
        found = AppContext::Active().Get<GameConfiguration>();
    });
    FirstVisit();
    app->TapAndSettle("FriendlyGameButton");
    // The scene change comes some time after the tap has settled. The assertion that follows stops
    // the test if it never came, as the copy would then hold just default values.
    app->Wait(0.6);
    ASSERT_TRUE(tableBuilt);
    EXPECT_EQ(found.GameType, GameConfiguration::ONLINE_CASUAL);
    EXPECT_EQ(found.NbPlayers, 4);
    EXPECT_EQ(found.GameLimit, 5);
}

TEST_F(OnlineSetupTest, TheRankedGameIsComingSoonAndStartsNothing) {
    LaunchOnMainMenu();
    FirstVisit();
    app->TapAndSettle("RankedGameButton");
    EXPECT_EQ(app->Message(), "This screen is coming soon!");
    app->TapAndSettle("SingleButton");
    EXPECT_EQ(app->CurrentPanel(), "GameSetupOnline");
    // The configuration is still the offline one, so the tap neither opened a table nor prepared
    // one.
    EXPECT_EQ(app->ctx.Get<GameConfiguration>().GameType, GameConfiguration::OFFLINE);
}

TEST_F(OnlineSetupTest, TheScreenSaysWhereTheGameConnectsAndWhatFriendsTypeWhenItHosts) {
    LaunchOnMainMenu();
    auto& connection = app->ctx.Get<room::RoomConnection>();
    // Set before the screen is opened, because the label text is made on opening.
    connection.SetAddress("192.0.2.7:7700");
    FirstVisit();
    EXPECT_EQ(Line("ConnectionLabel"), "Online games go through the room server at 192.0.2.7:7700.");
    app->Back();

    connection.SetHostStarter([](room::RoomConnection::HostInfo& info, std::string*) {
        info.listenAddress = "127.0.0.1:7700";
        info.addresses = {"192.168.1.20:7700", "10.0.0.4:7700"};
        return true;
    });
    ASSERT_TRUE(connection.StartHost(nullptr));
    // Opened afresh so that the label picks up the hosting, which began after the screen was last
    // shown.
    OpenOnlineSetUp();
    EXPECT_EQ(Line("ConnectionLabel"),
              "Online games go through the room server at 127.0.0.1:7700.\n"
              "This game is hosting: friends on your network join it with:\n"
              "zenarch --server 192.168.1.20:7700\nzenarch --server 10.0.0.4:7700");
}

}  // namespace
}  // namespace zenarch::testing
