/*
 * Checks how the menu manager moves between panels, what it keeps on the back stack and who may
 * stop a move. A move asks the current panel first, hides it, and shows the target only
 * afterwards, so tests wait half a second between steps or stop after one frame to look at the
 * middle of a move. Going back with an empty stack ends the application.
 */
#include "ui/menus_navigation_fixture.h"

namespace zenarch::testing {
namespace {

TEST_F(MenuNavigationTest, PanelsRegisterAndTheStartPanelShowsAfterTheStartDelay) {
    EXPECT_EQ(menus->PanelList.size(), 3u);
    EXPECT_TRUE(Logged("Register panel B"));
    // One frame has passed since the scene loaded, which is less than the start delay.
    EXPECT_TRUE(ShownPanels().empty());
    Wait(0.5);
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"A"});
    EXPECT_TRUE(Panel(0).IsInteractionPossible);
    EXPECT_EQ(KovoMenuManagerScript::Instance(), menus);
}

// The stack holds the panels left behind: going A, B, C leaves A and B on it with B on top. The
// first step back shows B and leaves A, the second shows A and leaves nothing, and the third finds
// it empty and quits.
TEST_F(MenuNavigationTest, ForwardPushesAndBackPopsUntilTheEmptyStackEndsTheApp) {
    Wait(0.5);
    menus->NavigateTo("B");
    Wait(0.5);
    menus->NavigateTo("C");
    Wait(0.5);
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"C"});
    ASSERT_EQ(menus->NavigationBackStack.size(), 2u);
    EXPECT_EQ(menus->NavigationBackStack.back(), &Panel(1));
    EXPECT_TRUE(menus->BackButton->ActiveSelf());

    menus->GoBack();
    Wait(0.5);
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"B"});
    EXPECT_EQ(menus->NavigationBackStack.size(), 1u);
    menus->GoBack();
    Wait(0.5);
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"A"});
    EXPECT_TRUE(menus->NavigationBackStack.empty());
    EXPECT_FALSE(menus->BackButton->ActiveSelf());
    EXPECT_FALSE(QuitRequested());

    menus->GoBack();
    Wait(0.5);
    EXPECT_TRUE(QuitRequested());
    EXPECT_TRUE(Logged("Backstack size 0"));
    EXPECT_TRUE(Logged("App quit"));
}

TEST_F(MenuNavigationTest, TheBackKeyGoesBackOnAnyPanel) {
    Wait(0.5);
    menus->NavigateTo("B");
    Wait(0.5);
    // True means the key was taken. It follows the same path as GoBack, including the quit on an
    // empty stack.
    EXPECT_TRUE(ctx.Get<scene::InputDispatcher>().BackKey());
    Wait(0.5);
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"A"});
    EXPECT_TRUE(menus->NavigationBackStack.empty());
    ctx.Get<scene::InputDispatcher>().BackKey();
    Wait(0.5);
    EXPECT_TRUE(QuitRequested());
}

// A refusal must undo the whole move: the pending target is cleared, nothing is pushed, and the
// panel accepts input again. Left out, the last point would leave a visible panel that ignores
// presses.
TEST_F(MenuNavigationTest, APanelThatRefusesToBeLeftStaysCurrentAndUsable) {
    Wait(0.5);
    Panel(0).refuseLeave = true;
    menus->NavigateTo("B");
    Wait(0.5);
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"A"});
    EXPECT_EQ(menus->CurrentPanel, &Panel(0));
    EXPECT_EQ(menus->NextPanel, nullptr);
    EXPECT_TRUE(menus->NavigationBackStack.empty());
    EXPECT_EQ(Panel(1).shownCount, 0);
    EXPECT_TRUE(Panel(0).IsInteractionPossible);

    menus->GoBack();  // refused too: the app goes on
    Wait(0.5);
    EXPECT_FALSE(QuitRequested());
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"A"});
}

TEST_F(MenuNavigationTest, ANameThatIsNotRegisteredIsIgnored) {
    Wait(0.5);
    menus->NavigateTo("Nowhere");
    Wait(0.5);
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"A"});
    // Zero leave attempts show that the name is looked up before the current panel is asked to go.
    EXPECT_EQ(Panel(0).leaveCount, 0);
    EXPECT_TRUE(Panel(0).IsInteractionPossible);
}

// A stays active but takes no input while it fades. The second target overwrites the first, so B
// is never shown, and A is pushed once rather than twice.
TEST_F(MenuNavigationTest, ASecondNavigationDuringAHideReplacesTheTarget) {
    Wait(0.5);
    menus->NavigateTo("B");
    Frame();  // A is fading out
    ASSERT_TRUE(Panel(0).ActiveSelf());
    EXPECT_FALSE(Panel(0).IsInteractionPossible);
    menus->NavigateTo("C");
    Wait(0.5);
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"C"});
    EXPECT_EQ(Panel(1).shownCount, 0);
    ASSERT_EQ(menus->NavigationBackStack.size(), 1u);
    EXPECT_EQ(menus->NavigationBackStack.front(), &Panel(0));
}

TEST_F(MenuNavigationTest, TheOldPanelFinishesHidingBeforeTheNewOneShows) {
    Wait(0.5);
    menus->NavigateTo("B");
    bool overlapped = false;
    // Looks after each of 20 frames, about 0.67 seconds, since an overlap could last a single
    // frame. The flag keeps its value once set.
    for (int frame = 0; frame < 20; ++frame) {
        Frame();
        overlapped = overlapped || ShownPanels().size() > 1;
    }
    EXPECT_FALSE(overlapped);
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"B"});
}

// One key press does one thing: the box uses it up, so B is still the shown panel afterwards.
TEST_F(MenuNavigationTest, TheBackKeyClosesAShownMessageBeforeLeavingThePanel) {
    Wait(0.5);
    menus->NavigateTo("B");
    Wait(0.5);
    menus->ShowMessage("Hello", KovoMenuManagerScript::ActionType::Ok, nullptr);
    Wait(0.5);
    ctx.Get<scene::InputDispatcher>().BackKey();
    Wait(0.5);
    EXPECT_FALSE(menus->MessageBox->ActiveSelf());
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"B"});
}

}  // namespace
}  // namespace zenarch::testing
