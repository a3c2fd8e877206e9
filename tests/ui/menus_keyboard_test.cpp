/*
 * Sends navigation keys to a small three-panel menu and checks which control is highlighted and
 * which one is pressed. Keys enter through KeyNavigation; the outcome is read from the navigator's
 * focused element and from the panels' press counters.
 */
#include "ui/menus/menu_keyboard_navigator.h"
#include "ui/menus_navigation_fixture.h"

namespace zenarch::testing {
namespace {

using scene::NavigationKey;

class MenuKeyboardTest : public MenuNavigationTest {
protected:
    // The base constructor runs a single frame, too short for the start panel to appear, and
    // without it there is nothing to highlight.
    MenuKeyboardTest() { Wait(0.5); }
    bool Key(NavigationKey key) { return ctx.Get<scene::KeyNavigation>().Press(key); }
    // An empty string stands for no highlight, so tests can compare names without a null check.
    std::string FocusedName() {
        scene::Element* focused = menus->Keyboard().Focused();
        return focused ? focused->Name() : "";
    }
};

TEST_F(MenuKeyboardTest, TabAndTheArrowsVisitThePanelsButtonsInReadingOrder) {
    EXPECT_EQ(FocusedName(), "");
    Key(NavigationKey::Next);
    EXPECT_EQ(FocusedName(), "First");
    Key(NavigationKey::Down);
    EXPECT_EQ(FocusedName(), "Second");
    Key(NavigationKey::Next);
    EXPECT_EQ(FocusedName(), "First");  // round again
    Key(NavigationKey::Up);
    EXPECT_EQ(FocusedName(), "Second");
}

TEST_F(MenuKeyboardTest, EnterPressesTheHighlightedButtonOnly) {
    Key(NavigationKey::Activate);  // nothing highlighted: it highlights, presses nothing
    EXPECT_EQ(Panel(0).firstPresses, 0);
    EXPECT_EQ(FocusedName(), "First");
    Key(NavigationKey::Next);
    Key(NavigationKey::Activate);
    EXPECT_EQ(Panel(0).secondPresses, 1);
    EXPECT_EQ(Panel(0).firstPresses, 0);
}

// Panel B has three stops here: First, Second and BackButton. Stepping back from the first
// therefore wraps to BackButton, which is a stop because A is on the back stack.
TEST_F(MenuKeyboardTest, TheBackButtonIsAStopOnceThereIsSomewhereToGoBack) {
    menus->NavigateTo("B");
    Wait(0.5);
    Key(NavigationKey::Next);
    EXPECT_EQ(FocusedName(), "First");  // the panel's own controls come first
    Key(NavigationKey::Previous);       // round to the last stop
    EXPECT_EQ(FocusedName(), "BackButton");
    Key(NavigationKey::Activate);
    Wait(0.5);
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"A"});
}

// In a box Enter answers straight away, unlike on a panel, where the first Enter only highlights.
// The callback leaves the box open, so Right can then move to No and wrap round to Yes.
TEST_F(MenuKeyboardTest, AMessageBoxKeepsTheKeysToItselfAndEnterAnswersWithItsFirstButton) {
    int yes = 0;
    menus->ShowMessage("Sure?", KovoMenuManagerScript::ActionType::YesNo, [&] { ++yes; });
    Wait(0.5);
    Key(NavigationKey::Activate);
    EXPECT_EQ(yes, 1);
    Key(NavigationKey::Right);
    EXPECT_EQ(FocusedName(), "NoButton");
    Key(NavigationKey::Right);
    EXPECT_EQ(FocusedName(), "YesButton");
    EXPECT_EQ(Panel(0).firstPresses + Panel(0).secondPresses, 0);
}

// Losing the highlight matters because Enter would otherwise still aim at a button of the hidden
// panel.
TEST_F(MenuKeyboardTest, TheHighlightLeavesWithItsPanel) {
    Key(NavigationKey::Next);
    menus->NavigateTo("B");
    Wait(0.5);
    EXPECT_EQ(FocusedName(), "");
    EXPECT_FALSE(menus->Keyboard().FindDescendant("FocusRing")->ActiveSelf());
    Key(NavigationKey::Next);
    EXPECT_NE(FocusedName(), "");
}

}  // namespace
}  // namespace zenarch::testing
