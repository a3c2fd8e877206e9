/*
 * Checks how the menus start, take a name, react to keys and window size, and come back from a
 * table. A second Launch in the same test stands for a new start of the program on the same
 * preferences, so what is still there afterwards was stored. ReturnFromTable instead rebuilds the
 * menu scene within one run, where the start-up work must not be repeated. Short waits of 0.15 s
 * look at the first panel shown, while Settle lets the menus move on to where they come to rest.
 */
#include "ui/menus_app_fixture.h"

namespace zenarch::testing {
namespace {

TEST_F(MenuAppTest, AFirstLaunchGoesFromTheSplashScreenThroughTheNameToTheMainMenu) {
    Launch();
    app->Frame();
    app->Wait(0.15);
    EXPECT_EQ(app->CurrentPanel(), "SplashScreen");
    app->Settle();
    EXPECT_EQ(app->CurrentPanel(), "PlayerCreation");
    EXPECT_EQ(app->Header(), "New player");
    // There is no player yet and so no earlier screen to return to.
    EXPECT_FALSE(app->Menus().BackButton->ActiveSelf());

    // The accented letter takes more than one byte in UTF-8, so the checks below also show that
    // the name survives the label, the profile and the preferences unchanged.
    app->Type("NameLabel", "Zoé");
    app->TapAndSettle("SubmitButton");
    EXPECT_EQ(app->CurrentPanel(), "MainMenu");
    EXPECT_EQ(app->Find<scene::Label>("PlayerNameLabel").Text(), "Zoé");
    EXPECT_EQ(app->Profile().Name, "Zoé");
    EXPECT_EQ(app->ctx.Preferences().GetString("KovoName", ""), "Zoé");
    EXPECT_EQ(app->StoredInt("CurrTokens"), 1000);
    EXPECT_EQ(app->StoredInt("LaunchCount"), 1);
    // Marks the 1000 tokens as given. The next launch finds the mark and leaves the count alone.
    EXPECT_EQ(app->StoredInt("InitialTokenGrant"), 1);
    EXPECT_EQ(app->Find<scene::Label>("Count").Text(), "1000");
}

TEST_F(MenuAppTest, ALaterLaunchGoesStraightToTheMainMenuWithTheSameNameAndTokens) {
    LaunchOnMainMenu();
    Launch();
    app->Wait(0.15);
    EXPECT_EQ(app->CurrentPanel(), "SplashScreen");
    app->Settle();
    EXPECT_EQ(app->CurrentPanel(), "MainMenu");
    EXPECT_EQ(app->Find<scene::Label>("PlayerNameLabel").Text(), "Zoé");
    EXPECT_EQ(app->Find<scene::Label>("Count").Text(), "1000");  // the gift is given once
    // LaunchOnMainMenu made the first launch and the call above the second.
    EXPECT_EQ(app->StoredInt("LaunchCount"), 2);
}

// The count put in the store before a launch, and the count expected there after it.
struct StoredLaunches {
    int stored;
    int afterLaunch;
};

class LaunchCountTest : public MenuAppTest, public ::testing::WithParamInterface<StoredLaunches> {};

// The count of launches stops at its largest value instead of overflowing, and a count
// below zero (a damaged store) counts from zero.
TEST_P(LaunchCountTest, TheLaunchCountSaturatesAndNeverGoesBelowZero) {
    // A first launch creates the player, so the launch under test can reach the main menu without
    // asking for a name.
    LaunchOnMainMenu();
    app->ctx.Preferences().SetInt("LaunchCount", GetParam().stored);
    // The changed count has to be written out before Launch starts again from the store.
    ASSERT_TRUE(app->ctx.Preferences().Flush());
    Launch();
    app->Settle();
    EXPECT_EQ(app->CurrentPanel(), "MainMenu");
    EXPECT_EQ(app->StoredInt("LaunchCount"), GetParam().afterLaunch);
}

// The value 2147483646 rises by one to the largest int, and 2147483647 stays there. A stored -7 is
// taken as 0 and becomes 1, as does the smallest int. That one is written as a subtraction because
// 2147483648 does not fit an int literal.
INSTANTIATE_TEST_SUITE_P(Counts, LaunchCountTest,
                         ::testing::Values(StoredLaunches{2147483647, 2147483647},
                                           StoredLaunches{2147483646, 2147483647}, StoredLaunches{-7, 1},
                                           StoredLaunches{-2147483647 - 1, 1}));

TEST_F(MenuAppTest, TheComputerPlayersNamesAreDrawnOnceAndKept) {
    Launch();
    app->Settle();
    // A copy, not a reference, so the names of the first launch are still there to compare after
    // the second launch has loaded its own settings.
    const auto names = app->CurrentSettings().GorlakPlayersNames;
    // Without this check, two launches that both left the names empty would pass.
    EXPECT_FALSE(names[0].empty());
    Launch();
    app->Settle();
    EXPECT_EQ(app->CurrentSettings().GorlakPlayersNames, names);
}

struct NameCase {
    const char* name;
    bool accepted;
};

// Runs one launch with an empty store for each name, so an accepted name in one case cannot help
// the next.
class PlayerNameTest : public MenuAppTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(PlayerNameTest, OnlyAValidNameIsTaken) {
    Launch();
    app->CreatePlayer(GetParam().name);
    if (GetParam().accepted) {
        EXPECT_EQ(app->CurrentPanel(), "MainMenu");
        EXPECT_EQ(app->Profile().Name, GetParam().name);
    } else {
        // A refused name leaves no trace: the panel stays, the profile name is empty and the key
        // is not created, so a later launch would ask again.
        EXPECT_EQ(app->CurrentPanel(), "PlayerCreation");
        EXPECT_EQ(app->Message(), app->ctx.Texts().Get("InvalidName"));
        EXPECT_EQ(app->Profile().Name, "");
        EXPECT_FALSE(app->ctx.Preferences().HasKey("KovoName"));
    }
}

// The length limits are tested on both sides: "Al" with 2 letters is refused and "Zoé" with 3 is
// taken, "Abcdefghijkl" with 12 is taken and the same name with a 13th letter is refused. A space,
// a hyphen and an exclamation mark are refused even at a valid length.
INSTANTIATE_TEST_SUITE_P(Names, PlayerNameTest,
                         ::testing::Values(NameCase{"", false}, NameCase{"Al", false},
                                           NameCase{"Abcdefghijklm", false}, NameCase{"Jean Paul", false},
                                           NameCase{"Jean-Paul", false}, NameCase{"Zoé!", false},
                                           NameCase{"Zoé", true}, NameCase{"Abcdefghijkl", true}));

TEST_F(MenuAppTest, EnterSubmitsTheNameAndThenAnswersTheMessageItBroughtUp) {
    Launch();
    ASSERT_TRUE(app->WaitForPanel("PlayerCreation"));
    auto& input = app->ctx.Get<scene::InputDispatcher>();
    ASSERT_EQ(input.FocusedLabel(), &app->Find<scene::Label>("NameLabel"));  // typing goes there at once
    input.TextInput("Al");
    input.TextSubmit();
    app->Settle();
    EXPECT_TRUE(app->MessageShown());
    // The same key now answers the message, because an open message takes Enter before the name
    // field does.
    input.TextSubmit();
    app->Settle();
    EXPECT_FALSE(app->MessageShown());
    // The field kept "Al" while the message was open, so these letters complete it to "Alice".
    input.TextInput("ice");
    input.TextSubmit();
    app->Settle();
    EXPECT_EQ(app->CurrentPanel(), "MainMenu");
    EXPECT_EQ(app->Profile().Name, "Alice");
}

TEST_F(MenuAppTest, TheBackKeyOnTheMainMenuEndsTheApplication) {
    LaunchOnMainMenu();
    // Checked before the key is pressed, so the request below can only come from it.
    EXPECT_FALSE(app->QuitRequested());
    app->Back();
    EXPECT_TRUE(app->QuitRequested());
}

TEST_F(MenuAppTest, TheQuitButtonEndsTheApplication) {
    LaunchOnMainMenu();
    app->TapAndSettle("QuitButton");
    EXPECT_TRUE(app->QuitRequested());
}

// There are no German menus, so the language falls back to English. The button's picture has to
// follow as well as its text, since each language has its own sprite.
TEST_F(MenuAppTest, AGermanSystemShowsTheMenusInEnglish) {
    LaunchOnMainMenu("German");
    EXPECT_EQ(app->ctx.Texts().CurrentLanguage(), "English");
    EXPECT_EQ(app->Find<menus::MenuButton>("PlayOfflineButton").Text(), "Play offline");
    EXPECT_EQ(app->Find<menus::MenuButton>("PlayOfflineButton").Background().SpriteName(),
              "MainMenu_PlayOffLineButton_EN");
}

TEST_F(MenuAppTest, AFrenchSystemShowsTheMenusInFrench) {
    LaunchOnMainMenu("French");
    EXPECT_EQ(app->Find<menus::MenuButton>("PlayOfflineButton").Text(), "Jouer hors ligne");
    EXPECT_EQ(app->Find<menus::MenuButton>("PlayOnlineButton").Background().SpriteName(),
              "MainMenu_PlayOnlineButton_FR");
}

// Adds a way to re-enter the menu scene as a finished table would, with the session telling where
// to go.
class ReturnFromTableTest : public MenuAppTest {
protected:
    // The menus are left for a table and come back: the scene is built again.
    void ReturnFromTable(std::optional<GorlakMenuManagerScript::Menus> target) {
        // The session is filled in before LoadScene because the new scene reads it when it starts.
        // Without a target the field is left as it was. Only one frame is run, so each test
        // chooses how long to wait before looking.
        auto& session = app->CurrentSession();
        session.IsBackFromGame = true;
        if (target) session.TargetMenu = static_cast<int>(*target);
        app->ctx.Get<scene::SceneManager>().LoadScene("Menu");
        app->Frame();
    }
};

TEST_F(ReturnFromTableTest, TheSplashScreenForwardsAtOnceToTheMenuTheTableAskedFor) {
    LaunchOnMainMenu();
    const int launches = app->StoredInt("LaunchCount");
    ReturnFromTable(GorlakMenuManagerScript::Menus::ABOUT);
    app->Wait(0.15);                          // the first panel shows 0.1 s after the scene starts
    EXPECT_EQ(app->CurrentPanel(), "About");  // no wait on the splash screen
    // The target is used up by the visit, so a later return does not lead to the same menu again.
    EXPECT_FALSE(app->CurrentSession().TargetMenu.has_value());
    EXPECT_EQ(app->StoredInt("LaunchCount"), launches);  // the start-up ran once in this run
}

TEST_F(ReturnFromTableTest, ATargetWithNoScreenHereLeadsToTheMainMenu) {
    LaunchOnMainMenu();
    ReturnFromTable(GorlakMenuManagerScript::Menus::RANKED_RULES);
    // Settles instead of waiting 0.15 s, as only the panel reached in the end matters here.
    app->Settle();
    EXPECT_EQ(app->CurrentPanel(), "MainMenu");
    EXPECT_FALSE(app->CurrentSession().TargetMenu.has_value());
}

TEST_F(ReturnFromTableTest, WithoutATargetTheMainMenuOpens) {
    LaunchOnMainMenu();
    ReturnFromTable(std::nullopt);
    app->Wait(0.15);
    EXPECT_EQ(app->CurrentPanel(), "MainMenu");
}

}  // namespace
}  // namespace zenarch::testing

namespace zenarch::testing {
namespace {

using scene::NavigationKey;

TEST_F(MenuAppTest, TheMenusCanBeWalkedWithTheKeyboardAlone) {
    LaunchOnMainMenu();
    auto& keyboard = app->Menus().Keyboard();
    // Nothing is highlighted yet, so the first Next lands on the first control. Two steps down
    // then pass over one button to reach the options.
    app->Key(NavigationKey::Next);
    EXPECT_EQ(keyboard.Focused()->Name(), "PlayOfflineButton");
    app->Key(NavigationKey::Down);
    app->Key(NavigationKey::Down);
    EXPECT_EQ(keyboard.Focused()->Name(), "OptionsButton");
    app->Key(NavigationKey::Activate);
    app->Settle();
    EXPECT_EQ(app->CurrentPanel(), "Options");
    // The new panel starts its own walk, so Next picks its first control and not the one after the
    // old highlight.
    app->Key(NavigationKey::Next);
    EXPECT_EQ(keyboard.Focused()->Name(), "SoundToggle");
    app->Key(NavigationKey::Activate);
    EXPECT_FALSE(app->Find<menus::MenuToggle>("SoundToggle").IsOn());
    app->ctx.Get<scene::InputDispatcher>().BackKey();  // Escape
    app->Settle();
    EXPECT_EQ(app->CurrentPanel(), "MainMenu");
    // The switch changed at once, but the stored value is read only after the options have been
    // left.
    EXPECT_EQ(app->StoredInt("Sound"), 0);
}

TEST_F(MenuAppTest, AHighlightedNameFieldTakesTheTyping) {
    LaunchOnMainMenu();
    app->TapAndSettle("OptionsButton");
    auto& keyboard = app->Menus().Keyboard();
    auto& field = app->Find<scene::Label>("NameLabel1");
    // Highlighting a text field also gives it the typing, so the keyboard walk and the input
    // dispatcher must agree on the field.
    keyboard.FocusOn(field);
    auto& input = app->ctx.Get<scene::InputDispatcher>();
    EXPECT_EQ(input.FocusedLabel(), &field);
    app->Key(NavigationKey::Next);  // on to the next control: the typing leaves the field
    EXPECT_NE(input.FocusedLabel(), &field);
}

}  // namespace
}  // namespace zenarch::testing

namespace zenarch::testing {
namespace {

TEST_F(MenuAppTest, EdgeControlsFollowTheWindowWhenItIsResized) {
    LaunchOnMainMenu();
    auto& screen = app->ctx.Get<scene::Screen>();
    screen.SetWindowPixels(1440, 1080);  // 4:3, 1440 units wide
    app->Frame();
    // Taken after the frame, which gives the controls their chance to follow the new window size.
    const scene::Rect bounds = screen.Bounds();
    for (const char* name : {"PlayerBadge", "TokenCounter", "BackButton"}) {
        const float x = app->Find(name).WorldPosition().x;
        EXPECT_GT(x, bounds.Left()) << name;
        EXPECT_LT(x, bounds.Right()) << name;
    }
    // The background must fill the full new width, or bare strips would show at the sides.
    EXPECT_FLOAT_EQ(app->Find<scene::Sprite>("MenuBackground").Size().x, 1440.0f);
}

}  // namespace
}  // namespace zenarch::testing
