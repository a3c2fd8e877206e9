/*
 * Checks the message box that lies over the menus: which buttons a form shows, what a press does,
 * how one message replaces another, and how the window grows and shrinks. Tests open it through
 * the menu manager or directly on the box, then wait for the animation. IsShown turns false as
 * soon as hiding begins, while ActiveSelf stays true until the shrinking ends, so the two are
 * checked at different moments.
 */
#include "ui/menus_navigation_fixture.h"

namespace zenarch::testing {
namespace {

using ActionType = KovoMessageBoxScript::ActionType;

class MessageBoxTest : public MenuNavigationTest {
protected:
    MessageBoxTest() {
        // The key "Ok" and its English text "OK" differ in case, so the form cases can tell a
        // looked-up text from a bare key.
        ctx.Texts().Add("Ok", "D'accord", "OK");
        ctx.Texts().Add("Cancel", "Annuler", "Cancel");
        ctx.Texts().Add("Yes", "Oui", "Yes");
        ctx.Texts().Add("No", "Non", "No");
        Wait(0.5);
        box = menus->MessageBox;
    }
    // The order is fixed as single, yes, no, so a two-button form lists its left button first.
    std::vector<std::string> ShownButtons() const {
        std::vector<std::string> shown;
        for (auto* button : {box->SingleButton, box->YesButton, box->NoButton})
            if (button->ActiveSelf()) shown.push_back(button->Text());
        return shown;
    }
    KovoMessageBoxScript* box = nullptr;
};

// An empty button list means that the box must not appear at all.
struct FormCase {
    ActionType type;
    std::vector<std::string> buttons;
};

// The base is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class MessageBoxFormTest : public MessageBoxTest, public ::testing::WithParamInterface<FormCase> {};

TEST_P(MessageBoxFormTest, EachFormShowsItsButtons) {
    // The custom forms have no button texts of their own and ShowMessage takes none, so nothing
    // shows for them. Custom texts go through SetupAndShow instead.
    menus->ShowMessage("Text", GetParam().type, [] {});
    Wait(0.5);
    EXPECT_EQ(box->ActiveSelf(), !GetParam().buttons.empty());
    if (!GetParam().buttons.empty()) {
        EXPECT_EQ(ShownButtons(), GetParam().buttons);
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, MessageBoxFormTest,
                         ::testing::Values(FormCase{ActionType::Ok, {"OK"}},
                                           FormCase{ActionType::OKCancel, {"OK", "Cancel"}},
                                           FormCase{ActionType::YesNo, {"Yes", "No"}},
                                           FormCase{ActionType::SingleCustom, {}},
                                           FormCase{ActionType::DualCustom, {}}));

TEST_F(MessageBoxTest, AButtonWithACallbackRunsOnlyTheCallback) {
    int yes = 0;
    menus->ShowMessage("Sure?", ActionType::YesNo, [&] { ++yes; });
    Wait(0.5);
    box->YesButton->Press();
    Wait(0.5);
    EXPECT_EQ(yes, 1);
    EXPECT_TRUE(box->IsShown());  // the callback closes it when it wants to
    menus->HideMessage();
    Wait(0.5);
    EXPECT_FALSE(box->ActiveSelf());
}

// The one callback given belongs to the first button, so the second has none and closes the box on
// its own, leaving the counter at 0.
TEST_F(MessageBoxTest, AButtonWithoutACallbackClosesTheBox) {
    int yes = 0;
    menus->ShowMessage("Sure?", ActionType::OKCancel, [&] { ++yes; });
    Wait(0.5);
    box->NoButton->Press();
    EXPECT_FALSE(box->IsShown());
    Wait(0.5);
    EXPECT_FALSE(box->ActiveSelf());
    EXPECT_EQ(yes, 0);
}

// The second message arrives while the first is still up, with no hiding between. Text, buttons
// and callbacks must be replaced together, or the old callback would answer the new question.
TEST_F(MessageBoxTest, ANewMessageReplacesTheOneShownWithItsOwnButtons) {
    int first = 0, second = 0;
    box->SetupAndShow("One", "Go", [&] { ++first; });
    Wait(0.5);
    box->SetupAndShow(
        "Two", "Left", "Right", [&] { ++second; }, nullptr);
    Frame();
    EXPECT_EQ(box->MessageLabel->Text(), "Two");
    EXPECT_EQ(ShownButtons(), (std::vector<std::string>{"Left", "Right"}));
    box->YesButton->Press();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(MessageBoxTest, ThePopUpGrowsFromAFifthAndShrinksAwayBeforeItGoes) {
    box->SetupAndShow(ActionType::Ok, "Hi", nullptr);
    EXPECT_FLOAT_EQ(box->Window().Scale().x, 0.2f);
    // Steps of a thirtieth of a second make this 14 frames, about 0.47 seconds, by which time the
    // window is at full size.
    Wait(0.45);
    EXPECT_FLOAT_EQ(box->Window().Scale().x, 1.0f);
    box->Hide();
    Wait(0.2);
    EXPECT_TRUE(box->ActiveSelf());  // still shrinking, and still taking presses
    Wait(0.15);
    EXPECT_FALSE(box->ActiveSelf());
}

TEST_F(MessageBoxTest, AShownBoxTakesThePressesMeantForThePanelBelow) {
    menus->ShowMessage("Hi", ActionType::Ok, nullptr);
    Wait(0.5);
    auto* first = Panel(0).FindDescendant<scene::Button>("First");
    // Goes through the dispatcher, which picks its target by position. Calling Press on the button
    // itself would bypass the box lying over it.
    ctx.Get<scene::InputDispatcher>().Press(first->WorldPosition());
    EXPECT_EQ(Panel(0).firstPresses, 0);
}

}  // namespace
}  // namespace zenarch::testing
