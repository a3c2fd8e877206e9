/*
 * Sends made-up SDL key presses through the input mapper and checks which navigation keys reach a
 * subscriber, then checks that the screenshot script takes the same keys as words. The fixture
 * joins the mapper to a scene, an input dispatcher and key navigation, and records each key
 * delivered, so a test presses keys and compares the list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/key_navigation.h"
#include "platform/scene/scene.h"
#include "platform/sdl/input_mapper.h"

namespace zenarch::sdl {
namespace {

struct StillWindow : WindowControls {
    void ToggleFullScreen() override {}
    void Quit() override {}
    float PixelsPerPoint() const override { return 1; }
};

class NavigationKeysTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so scenes exists before input, and input before
    // mapper. keys comes after mapper, so it is hooked up in the body.
    NavigationKeysTest() : scenes(&tweens), input(scenes, screen), mapper(input, screen, window) {
        mapper.SetKeyNavigation(&keys);
        keys.Subscribe(owner, [this](scene::NavigationKey key) {
            received.push_back(key);
            return true;
        });
    }
    void Press(SDL_Keycode key, Uint16 mod = KMOD_NONE, bool repeat = false) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        e.key.keysym.mod = mod;
        e.key.repeat = repeat ? 1 : 0;
        mapper.Handle(e);
    }

    scene::TweenManager tweens;
    scene::SceneManager scenes;
    scene::Screen screen;
    scene::InputDispatcher input;
    StillWindow window;
    InputMapper mapper;
    scene::KeyNavigation keys;
    LifetimeToken owner;
    std::vector<scene::NavigationKey> received;
};

TEST_F(NavigationKeysTest, TabShiftTabAndTheArrowsMoveBetweenControls) {
    using K = scene::NavigationKey;
    Press(SDLK_TAB);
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
    // With the field focused, Return submits it and the subscriber hears nothing.
    input.Focus(field);
    Press(SDLK_RETURN);
    EXPECT_EQ(submits, 1);
    EXPECT_TRUE(received.empty());
    input.ClearFocus();
    // Without focus, keypad Enter gives one Activate. The repeated Return adds none, so the list
    // holds exactly one.
    Press(SDLK_KP_ENTER);
    Press(SDLK_RETURN, KMOD_NONE, true);  // a held key does not press again
    EXPECT_EQ(received, std::vector<scene::NavigationKey>{scene::NavigationKey::Activate});
}

}  // namespace
}  // namespace zenarch::sdl

#include "platform/sdl/screenshot_script.h"

namespace zenarch::sdl {
namespace {

TEST(ScreenshotNavigationSteps, TheNavigationKeysAreScriptSteps) {
    using K = ScriptStep::Kind;
    std::string error;
    const auto steps = ParseScript("tab; backtab; up; down; left; right; enter", &error);
    ASSERT_TRUE(steps) << error;
    std::vector<K> kinds;
    for (const auto& step : *steps) kinds.push_back(step.kind);
    EXPECT_EQ(kinds, (std::vector<K>{K::Tab, K::BackTab, K::Up, K::Down, K::Left, K::Right, K::Enter}));
    // The step takes no argument, so a number after it fails the parse.
    EXPECT_FALSE(ParseScript("tab 3", &error));
}

}  // namespace
}  // namespace zenarch::sdl
