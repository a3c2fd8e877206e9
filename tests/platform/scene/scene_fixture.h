#pragma once

#include <gtest/gtest.h>

#include "platform/app_context.h"
#include "platform/scene/scene.h"

namespace zenarch::scene::testing {

// One app with its scene services, ticked by a fixed step of the test's choosing.
class SceneTest : public ::testing::Test {
protected:
    AppContext ctx{AppPaths{}, 1};
    SceneManager& scenes = ctx.Get<SceneManager>();
    TweenManager& tweens = ctx.Get<TweenManager>();
    InputDispatcher& input = ctx.Get<InputDispatcher>();
    Screen& screen = ctx.Get<Screen>();

    Element& Root() { return scenes.Root(); }
    void Frame(double seconds = 1.0 / 30.0) { ctx.Tick(seconds); }
    void Frames(int count, double seconds = 1.0 / 30.0) {
        for (int i = 0; i < count; ++i) Frame(seconds);
    }
};

// A button of a given size at a given place, counting its presses.
struct CountingButton {
    Button* button = nullptr;
    int presses = 0;
};

inline void PlaceButton(CountingButton& counted, Element& parent, const char* name, Vec2 at, Vec2 size) {
    counted.button = &parent.AddChild<Button>(name);
    counted.button->SetPosition(at);
    counted.button->SetSize(size);
    counted.button->SetOnPress([&counted] { ++counted.presses; });
}

}  // namespace zenarch::scene::testing
