/*
 * Drives the whole application through its menus by tapping elements by name, letting the frames
 * settle, and then reading the panel, the message text, the opened addresses or a stored value.
 * Contact mail, the token store, the rating prompt, pausing and the notice about damaged saved
 * data are covered this way. The rating prompt is tested twice over: a table checks the rule
 * itself without an app, then real launches are counted up to the fifth to see the prompt act on
 * it. What must outlast a run is read back from stored preferences, the rest from the live menu
 * objects.
 */
#include "profile/kovo_token_manager.h"
#include "ui/menus/about_menu_script.h"
#include "ui/menus/rate_panel_script.h"
#include "ui/menus/support_contact.h"
#include "ui/menus/token_store_panel_script.h"
#include "ui/menus_app_fixture.h"

namespace zenarch::testing {
namespace {

TEST_F(MenuAppTest, TheContactCommandOpensANewMailNamingLinuxAndTheVersion) {
    LaunchOnMainMenu();
    app->TapAndSettle("AboutButton");
    EXPECT_EQ(app->Header(), "About");
    app->TapAndSettle("ContactButton");
    // Stops the test here if nothing was opened, since the next check reads element 0 of the list.
    ASSERT_EQ(app->opened.size(), 1u);
    EXPECT_EQ(app->opened[0],
              std::string("mailto:support@zenarch.example?subject=Zenarch%20Linux%20") + ZENARCH_VERSION);
    EXPECT_FALSE(app->MessageShown());
}

TEST_F(MenuAppTest, AContactTheDesktopCannotOpenTellsThePlayerTheAddress) {
    LaunchOnMainMenu();
    // A launcher that returns false stands for a desktop that failed to open the mail. The check
    // below looks for the address anywhere in the message, so the words around it may change.
    app->ctx.Opener().SetLauncher([](const std::string&) { return false; });
    app->TapAndSettle("AboutButton");
    app->TapAndSettle("ContactButton");
    EXPECT_NE(app->Message().find(SUPPORT_EMAIL), std::string::npos);
}

// Letters pass unchanged and the rest of this input is escaped. Left raw, the ampersand would
// begin another mail field and the line break could begin a new header: "&" becomes %26 and the
// two line-end bytes become %0D%0A.
TEST(SupportContact, TheSubjectIsEncodedSoThatItCannotAddToTheAddress) {
    EXPECT_EQ(SupportMailto("a b&c=d?e\r\nBcc: x@y"),
              "mailto:support@zenarch.example?subject=a%20b%26c%3Dd%3Fe%0D%0ABcc%3A%20x%40y");
    // Escaping works on bytes, not letters: é is two bytes in UTF-8, so it gives two escapes, %C3
    // and %A9.
    EXPECT_EQ(PercentEncode("Zoé"), "Zo%C3%A9");
}

TEST_F(MenuAppTest, TheTokenCounterOpensTheStoreWhichSaysThereIsNoAdvertising) {
    LaunchOnMainMenu();
    app->TapAndSettle("StoreButton");
    auto& store = *app->Menus().TokenStore;
    ASSERT_TRUE(store.IsShown());
    EXPECT_EQ(store.BalanceLabel->Text(), "1000");
    EXPECT_EQ(store.MessageLabel->Text(), app->ctx.Texts().Get("CantDisplayRewardedAd"));
    app->Back();  // the back key closes the store, not the game
    EXPECT_FALSE(store.ActiveSelf());
    EXPECT_FALSE(app->QuitRequested());
    EXPECT_EQ(app->CurrentPanel(), "MainMenu");
}

TEST_F(MenuAppTest, NotEnoughTokensSaysSoThenOpensTheStore) {
    LaunchOnMainMenu();
    app->Menus().NotEnoughTokens();
    app->Settle();
    EXPECT_EQ(app->Message(), app->ctx.Texts().Get("NotEnoughTokens"));
    // A message button that has a callback does not close its box by itself, so the action behind
    // this button has to get rid of the message as well as open the store.
    app->TapAndSettle("SingleButton");
    EXPECT_FALSE(app->MessageShown());
    EXPECT_TRUE(app->Menus().TokenStore->IsShown());
    app->TapAndSettle("CloseButton");
    EXPECT_FALSE(app->Menus().TokenStore->ActiveSelf());
}

// Both overlays are opened straight through the menu manager, so the navigation is what has to
// remove them. ActiveSelf stays true during a closing animation, so false here means they are
// fully gone.
TEST_F(MenuAppTest, ChangingPanelClosesTheStoreAndTheMessage) {
    LaunchOnMainMenu();
    app->Menus().ShowUpTokenStore();
    app->Menus().ShowInfo("ComingSoon");
    app->Menus().NavigateTo(GorlakMenuManagerScript::Menus::OPTIONS);
    app->Settle();
    EXPECT_FALSE(app->Menus().TokenStore->ActiveSelf());
    EXPECT_FALSE(app->Menus().MessageBox->ActiveSelf());
    EXPECT_EQ(app->CurrentPanel(), "Options");
}

// One row of the rule: the three inputs and whether the prompt is then due.
struct RatingCase {
    int launchCount;
    bool doNotAsk;
    bool alreadyAsked;
    bool due;
};

class RatingRuleTest : public ::testing::TestWithParam<RatingCase> {};

// The rule needs just the settings and the session, so no app is launched. The refusal belongs to
// the settings and survives a restart, while "already asked" belongs to the session of one run.
TEST_P(RatingRuleTest, ThePromptIsDueOnLaunchesFiveEightElevenUnlessDeclinedOrAsked) {
    Settings settings;
    Session session;
    settings.LaunchCount = GetParam().launchCount;
    settings.DoNotAskReview = GetParam().doNotAsk;
    session.WasRatingAsked = GetParam().alreadyAsked;
    EXPECT_EQ(RatePanelScript::IsDue(settings, session), GetParam().due);
}

// Launches 4, 6 and 7 pin the gaps around 5 and 8. The last two rows use counts that would
// otherwise be due, so their false result can come only from the flag that is set.
INSTANTIATE_TEST_SUITE_P(
    Launches, RatingRuleTest,
    ::testing::Values(RatingCase{4, false, false, false}, RatingCase{5, false, false, true},
                      RatingCase{6, false, false, false}, RatingCase{7, false, false, false},
                      RatingCase{8, false, false, true}, RatingCase{11, false, false, true},
                      RatingCase{5, true, false, false}, RatingCase{8, false, true, false}));

class RatingPromptTest : public MenuAppTest {
protected:
    // A main menu on the fifth launch, where the prompt is due.
    void LaunchFifth() {
        // This counts as launch 1, the loop makes 2, 3 and 4, and the call after it makes the
        // fifth.
        LaunchOnMainMenu();
        for (int launch = 2; launch < 5; ++launch) Launch();
        Launch();
        ASSERT_TRUE(app->WaitForPanel("MainMenu"));
        app->Settle();
    }
};

TEST_F(RatingPromptTest, TheFifthLaunchAsksOnceAndNeverAsksAgainAfterAnAnswer) {
    LaunchFifth();
    auto& prompt = *app->Menus().RatePanel;
    ASSERT_TRUE(prompt.IsShown());
    app->TapAndSettle("WriteButton");
    EXPECT_FALSE(prompt.ActiveSelf());
    ASSERT_EQ(app->opened.size(), 1u);
    // A prefix test: a search limited to position 0 gives 0 on a match and npos otherwise.
    EXPECT_EQ(app->opened[0].rfind("mailto:", 0), 0u);
    EXPECT_EQ(app->StoredInt("DontAskReview"), 1);
    // Back on the main menu in the same run: not asked twice.
    app->TapAndSettle("OptionsButton");
    app->Back();
    EXPECT_FALSE(prompt.ActiveSelf());
}

TEST_F(RatingPromptTest, LaterClosesThePromptWithoutStoppingIt) {
    LaunchFifth();
    app->Back();  // the back key answers "later"
    EXPECT_FALSE(app->Menus().RatePanel->ActiveSelf());
    // With the stored flag still 0, the rule makes the prompt due again at launch 8.
    EXPECT_EQ(app->StoredInt("DontAskReview"), 0);
    EXPECT_EQ(app->CurrentPanel(), "MainMenu");
    EXPECT_FALSE(app->QuitRequested());
}

TEST_F(RatingPromptTest, NeverStopsThePrompt) {
    LaunchFifth();
    app->TapAndSettle("NeverButton");
    EXPECT_EQ(app->StoredInt("DontAskReview"), 1);
    // "Never" stores the same flag as writing a review does; the difference is that no mail is
    // opened.
    EXPECT_TRUE(app->opened.empty());
}

// The overlay appears within the pause call itself, but the time scale drops to 0 only after a
// short delay, which 0.2 seconds of frames outlasts. Resuming undoes both at once, with no frame
// in between.
TEST_F(MenuAppTest, ThePauseShowsItsOverlayAndStopsTheClockAMomentLater) {
    LaunchOnMainMenu();
    auto& input = app->ctx.Get<scene::InputDispatcher>();
    input.ApplicationPause(true);
    EXPECT_TRUE(app->Menus().AppPausePanel->ActiveSelf());
    EXPECT_DOUBLE_EQ(app->ctx.TimeScale(), 1.0);
    app->Wait(0.2);
    EXPECT_DOUBLE_EQ(app->ctx.TimeScale(), 0.0);
    EXPECT_TRUE(input.BackKey());  // taken, and ignored, while paused
    EXPECT_FALSE(app->QuitRequested());
    input.ApplicationPause(false);
    EXPECT_FALSE(app->Menus().AppPausePanel->ActiveSelf());
    EXPECT_DOUBLE_EQ(app->ctx.TimeScale(), 1.0);
}

// One frame is shorter than the delay, so the stop is still pending when the resume comes and has
// to be dropped. The half second of waiting would reveal a stop that fired late.
TEST_F(MenuAppTest, AResumeWithinThePauseDelayLeavesTheClockRunning) {
    LaunchOnMainMenu();
    auto& input = app->ctx.Get<scene::InputDispatcher>();
    input.ApplicationPause(true);
    app->Frame();
    input.ApplicationPause(false);
    app->Wait(0.5);
    EXPECT_DOUBLE_EQ(app->ctx.TimeScale(), 1.0);
}

TEST_F(MenuAppTest, DamagedSavedDataIsToldOnceInTheMenus) {
    Launch();
    // Ends the first run before its file is touched, so the second launch is the one that meets
    // the damage.
    app.reset();
    {
        // Opened for appending, so the records already in the file stay as they were. The block
        // closes the stream, which puts the line on disk before the next launch reads it.
        std::ofstream damage(data / "preferences.dat", std::ios::app);
        damage << "garbage that is no record\n";
    }
    Launch();
    ASSERT_TRUE(app->WaitForPanel("PlayerCreation"));
    EXPECT_TRUE(app->MessageShown());
    app->TapAndSettle("SingleButton");
    app->CreatePlayer("Zoé");
    EXPECT_FALSE(app->MessageShown());  // once
}

}  // namespace
}  // namespace zenarch::testing
