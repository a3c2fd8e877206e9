// The table's own keys through the window: Space and 1 to 4.
#include <gtest/gtest.h>

#include <vector>

#include "app/screenshot_script.h"
#include "platform/sdl/key_mapper_fixture.h"

namespace zenarch::app {
namespace {

using namespace zenarch::sdl;

using K = scene::NavigationKey;

class TableKeysTest : public testing::KeyMapperTest {};

// Eight calls give five keys: the two held presses and the 5 add nothing.
TEST_F(TableKeysTest, SpaceAndOneToFourOnEitherRowActOncePerPress) {
    Press(SDLK_SPACE);
    PressHeld(SDLK_SPACE);  // held: still one pass
    Press(SDLK_1);
    // Keypad digits give the same keys as the upper row.
    Press(SDLK_KP_2);
    Press(SDLK_3);
    // Adds nothing, so the Number4 expected below can come only from the keypad press after it.
    PressHeld(SDLK_4);
    Press(SDLK_KP_4);
    Press(SDLK_5);  // no table key
    EXPECT_EQ(received, (std::vector<K>{K::Space, K::Number1, K::Number2, K::Number3, K::Number4}));
}

TEST_F(TableKeysTest, WhileANameIsTypedSpaceAndDigitsAreNotTheTablesKeys) {
    auto& name = scenes.Root().AddChild<scene::Label>("Name");
    name.SetEditable(true);
    name.SetAutoSize(false);
    name.SetSize(300, 60);
    // Focus on an editable label is what turns Space and digits into typing; without it both would
    // arrive in `received`.
    input.Focus(name);
    Press(SDLK_SPACE);
    Press(SDLK_2);
    EXPECT_TRUE(received.empty());
}

TEST(TableKeysScript, ScreenshotScriptsPressSpaceAndTheNumberKeys) {
    std::string error;
    const auto steps = ParseScript("space; number 3", &error);
    ASSERT_TRUE(steps) << error;
    // Asserted before the steps are indexed, since reading past the end would be undefined.
    ASSERT_EQ(steps->size(), 2u);
    EXPECT_EQ((*steps)[0].kind, ScriptStep::Kind::Space);
    EXPECT_EQ((*steps)[1].kind, ScriptStep::Kind::Number);
    EXPECT_FLOAT_EQ((*steps)[1].amount, 3);
    // In turn: a missing number, one below and one above the range 1 to 4, a fraction, and an
    // argument where none is taken.
    for (const char* bad : {"number", "number 0", "number 5", "number 2.5", "space now"})
        EXPECT_FALSE(ParseScript(bad, &error)) << bad;
}

}  // namespace
}  // namespace zenarch::app
