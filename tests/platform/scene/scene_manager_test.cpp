/*
 * Checks how SceneManager swaps one scene for another. Scenes are registered as builder functions
 * under a name; LoadScene just records the request, and the next tick builds the new root and lets
 * the old one die. Each builder logs its name in built, which shows how often and in which order
 * scenes were really made. Since a load takes effect in Frame(), references into the old scene
 * must not be used after that call; ElementRef is used where a test has to ask whether an element
 * still exists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene_fixture.h"

namespace zenarch::scene {
namespace {

class SceneManagerTest : public testing::SceneTest {
protected:
    std::vector<std::string> built;

    void SetUp() override {
        scenes.Register("Menu", [this](Element& root) {
            built.push_back("Menu");
            Button& play = root.AddChild<Button>("Play");
            play.SetSize(200, 100);
            // Runs from inside a press on the scene it wants to leave, so replacing the root right
            // here would destroy the button during its own handler.
            play.SetOnPress([this] { scenes.LoadScene("GorlakGame"); });
        });
        scenes.Register("GorlakGame", [this](Element& root) {
            built.push_back("GorlakGame");
            root.AddChild<Label>("Status", "Your turn");
        });
    }
};

TEST_F(SceneManagerTest, LoadSceneReplacesTheRootAtTheEndOfTheFrame) {
    ASSERT_TRUE(scenes.LoadScene("Menu"));
    EXPECT_TRUE(built.empty());  // nothing happens before the frame ends
    EXPECT_EQ(scenes.ActiveSceneName(), "");
    Frame();
    EXPECT_EQ(built, (std::vector<std::string>{"Menu"}));
    EXPECT_EQ(scenes.ActiveSceneName(), "Menu");
    EXPECT_EQ(scenes.Root().Name(), "Menu");
    ASSERT_NE(scenes.Root().Find("Play"), nullptr);

    // An ElementRef turns false when its element dies, which a plain pointer could not tell.
    ElementRef<Element> play(*scenes.Root().Find("Play"));
    input.Press({0, 0});  // the handler asks for the table and returns through the old scene
    EXPECT_TRUE(play);
    EXPECT_EQ(scenes.ActiveSceneName(), "Menu");
    EXPECT_EQ(scenes.PendingScene(), "GorlakGame");
    Frame();
    EXPECT_FALSE(play);
    EXPECT_EQ(scenes.ActiveSceneName(), "GorlakGame");
    EXPECT_EQ(scenes.Root().Find("Play"), nullptr);
    EXPECT_NE(scenes.Root().Find<Label>("Status"), nullptr);
}

TEST_F(SceneManagerTest, TheOldScenesTweensAndCallsDieWithIt) {
    scenes.LoadScene("Menu");
    Frame();
    Element& play = *scenes.Root().Find("Play");
    int calls = 0;
    // The tween, the delayed call and the back key handler all belong to the button. None of them
    // is cancelled by hand, so a count of 0 shows that they end with their owner.
    tweens.Move(play, {0, 100}, 1.0, TweenOptions().OnComplete([&] { ++calls; }));
    ctx.Schedule().Invoke(play.Lifetime(), "Later", 0.5, [&] { ++calls; });
    input.SubscribeBackKey(play, [&] {
        ++calls;
        return true;
    });
    scenes.LoadScene("GorlakGame");
    Frame();
    // Sixty frames are two seconds, beyond both the 1.0 s tween and the 0.5 s call.
    Frames(60);
    EXPECT_FALSE(input.BackKey());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(SceneManagerTest, AnUnknownSceneIsRefusedAndTheLastRequestOfAFrameWins) {
    // A refused name leaves no request pending, so the next frame would not change the scene.
    EXPECT_FALSE(scenes.LoadScene("Credits"));
    EXPECT_FALSE(scenes.PendingScene().has_value());
    scenes.LoadScene("Menu");
    scenes.LoadScene("GorlakGame");
    Frame();
    // The first request is overwritten before the frame ends, so its builder does not run at all.
    EXPECT_EQ(built, (std::vector<std::string>{"GorlakGame"}));
}

TEST_F(SceneManagerTest, ReloadingTheSameSceneBuildsItAfresh) {
    scenes.LoadScene("Menu");
    Frame();
    Element* first = scenes.Root().Find("Play");
    ElementRef<Element> firstRef(*first);
    scenes.LoadScene("Menu");
    Frame();
    EXPECT_EQ(built.size(), 2u);
    // The test asks the reference and does not compare addresses, because the new button may be
    // given the memory of the old one.
    EXPECT_FALSE(firstRef);
    EXPECT_NE(scenes.Root().Find("Play"), nullptr);
}

TEST_F(SceneManagerTest, TheSceneChangesAfterThatFramesTweens) {
    scenes.LoadScene("Menu");
    Frame();
    Element& play = *scenes.Root().Find("Play");
    bool ran = false;
    // Completes in the same frame as the load: it must still run, on the old scene.
    tweens.Delay(play, 0.01, [&] { ran = true; });
    scenes.LoadScene("GorlakGame");
    Frame();
    EXPECT_TRUE(ran);
}

TEST(SceneManagerContexts, TwoAppsHaveTwoSceneGraphs) {
    AppContext a(AppPaths{}, 1), b(AppPaths{}, 2);
    a.Get<SceneManager>().Register("Menu", [](Element& root) { root.AddChild("only-in-a"); });
    a.Get<SceneManager>().LoadScene("Menu");
    a.Tick(0.03);
    // The second app ticks too, so a registration or request shared between the two would show up
    // in its root.
    b.Tick(0.03);
    EXPECT_NE(a.Get<SceneManager>().Root().Find("only-in-a"), nullptr);
    EXPECT_EQ(b.Get<SceneManager>().Root().Find("only-in-a"), nullptr);
    EXPECT_NE(&a.Get<SceneManager>().Services(), &b.Get<SceneManager>().Services());
}

}  // namespace
}  // namespace zenarch::scene
