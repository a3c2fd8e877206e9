/*
 * Presses keys through the key mapper fixture and compares the navigation keys gathered in
 * `received`, whose order must match the presses. A focused text field gets Enter before
 * navigation does. The last test checks that screenshot scripts can name the same keys as steps.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/key_mapper_fixture.h"

namespace zenarch::app {
namespace {

using namespace zenarch::sdl;

class NavigationKeysTest : public testing::KeyMapperTest {};

TEST_F(NavigationKeysTest, TabShiftTabAndTheArrowsMoveBetweenControls) {
    using K = scene::NavigationKey;
    Press(SDLK_TAB);
    // The same key with Shift held must turn Next into Previous.
    Press(SDLK_TAB, KMOD_LSHIFT);
    Press(SDLK_UP);
    Press(SDLK_DOWN);
    Press(SDLK_LEFT);
    Press(SDLK_RIGHT);
    EXPECT_EQ(received, (std::vector<K>{K::Next, K::Previous, K::Up, K::Down, K::Left, K::Right}));
}

TEST_F(NavigationKeysTest, EnterGoesToAFocusedTextFieldFirstAndOtherwisePresses) {
    auto& field = scenes.Root().AddChild<scene::Label>("Field");
    field.SetEditable(true);
    int submits = 0;
    field.SetOnSubmit([&](const std::string&) { ++submits; });
    input.Focus(field);
    Press(SDLK_RETURN);
    EXPECT_EQ(submits, 1);
    // Enter was used up by the field, so it must not also press a control.
    EXPECT_TRUE(received.empty());
    input.ClearFocus();
    Press(SDLK_KP_ENTER);
    PressHeld(SDLK_RETURN);  // a held key does not press again
    // One Activate for two calls: the keypad's Enter counts, the held Return does not.
    EXPECT_EQ(received, std::vector<scene::NavigationKey>{scene::NavigationKey::Activate});
}

}  // namespace
}  // namespace zenarch::app

#include "app/screenshot_script.h"

namespace zenarch::app {
namespace {

using namespace zenarch::sdl;

TEST(ScreenshotNavigationSteps, TheNavigationKeysAreScriptSteps) {
    using K = ScriptStep::Kind;
    std::string error;
    const auto steps = ParseScript("tab; backtab; up; down; left; right; enter", &error);
    // Stops here on a refused script, since the loop below dereferences the result.
    ASSERT_TRUE(steps) << error;
    std::vector<K> kinds;
    for (const auto& step : *steps) kinds.push_back(step.kind);
    EXPECT_EQ(kinds, (std::vector<K>{K::Tab, K::BackTab, K::Up, K::Down, K::Left, K::Right, K::Enter}));
    // A navigation step takes no argument, so a trailing number makes the script invalid.
    EXPECT_FALSE(ParseScript("tab 3", &error));
}

}  // namespace
}  // namespace zenarch::app
