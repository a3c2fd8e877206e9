/*
 * Follows a Panel through its states while named animations show and hide it, and counts the
 * callbacks at their ends. The fixture makes one inactive panel with a resting position of {10,
 * 20}, and the tests step time by hand to look before, during and after an animation. A show runs
 * from the animation's hidden values to the resting pose, and a hide runs the other way, then
 * deactivates the panel and puts the resting pose back. The last test uses a panel with no scene,
 * where nothing could advance an animation.
 */
#include <gtest/gtest.h>

#include "scene_fixture.h"

namespace zenarch::scene {
namespace {

class ScenePanel : public testing::SceneTest {
protected:
    // This initialiser runs before the two counters below are set, so MakePanel must not touch
    // them. Root() is ready by then because the base class is built first.
    Panel& panel = MakePanel();
    int shown = 0, hidden = 0;

    Panel& MakePanel() {
        Panel& p = Root().AddChild<Panel>("Options");
        p.SetPosition(10, 20);
        p.AddAnimation("OptionsShowUp", PanelAnimation{0.4, Easing::EaseOutBack, 0.0f, Vec2{0.2f, 0.2f}, {}});
        // The values after the easing are alpha, scale and offset at the hidden end, and {} leaves
        // one out. The offset is added to the resting position, so this hide ends at y = 20 -
        // 1000.
        p.AddAnimation("OptionsHide", PanelAnimation{0.3, Easing::Linear, 0.0f, {}, Vec2{0, -1000}});
        p.SetActive(false);
        return p;
    }
    Panel::Callback CountShown() {
        return [this] { ++shown; };
    }
    Panel::Callback CountHidden() {
        return [this] { ++hidden; };
    }
};

TEST_F(ScenePanel, ShowPlaysTheNamedAnimationForItsLengthThenCallsBackOnce) {
    EXPECT_DOUBLE_EQ(panel.AnimationLength("OptionsShowUp"), 0.4);
    EXPECT_DOUBLE_EQ(panel.AnimationLength("Unknown"), 0.0);
    panel.Show("OptionsShowUp", CountShown());
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_TRUE(panel.IsShown());
    EXPECT_EQ(panel.CurrentState(), Panel::State::Showing);
    EXPECT_EQ(panel.Scale(), (Vec2{0.2f, 0.2f}));  // starts from the hidden end
    EXPECT_EQ(panel.Alpha(), 0.0f);
    Frames(11, 1.0 / 30.0);  // 0.367 s
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(panel.CurrentState(), Panel::State::Showing);
    // Thirteen frames make 0.433 s, past the length of 0.4 s, so the end falls within these two
    // frames.
    Frames(2, 1.0 / 30.0);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(panel.CurrentState(), Panel::State::Shown);
    EXPECT_EQ(panel.Scale(), (Vec2{1, 1}));
    EXPECT_EQ(panel.Alpha(), 1.0f);
    EXPECT_EQ(panel.Position(), (Vec2{10, 20}));
    Frames(30);
    EXPECT_EQ(shown, 1);
}

TEST_F(ScenePanel, HideSlidesAwayThenDeactivatesAndRestoresTheRestingPose) {
    panel.Show("", CountShown());  // no animation: shown at once
    EXPECT_EQ(shown, 1);
    panel.Hide("OptionsHide", CountHidden());
    EXPECT_FALSE(panel.IsShown());
    EXPECT_TRUE(panel.ActiveSelf());  // still visible while it leaves
    Frame(0.15);
    // Half of the 0.3 s with linear easing covers half of the 1000 units.
    EXPECT_NEAR(panel.Position().y, 20 - 500, 1e-3);
    EXPECT_EQ(hidden, 0);
    Frame(0.15);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_EQ(panel.CurrentState(), Panel::State::Hidden);
    EXPECT_EQ(panel.Position(), (Vec2{10, 20}));
    EXPECT_EQ(panel.Alpha(), 1.0f);
}

TEST_F(ScenePanel, AShowThatInterruptsAHideCancelsTheHidesEnd) {
    panel.Show();
    panel.Hide("OptionsHide", CountHidden());
    Frame(0.1);
    // The panel is about a third of the way down here. Taking the current position as the new
    // resting pose would leave it there for good.
    panel.Show("OptionsShowUp", CountShown());
    // One second outlasts both animations, so a hide end that was still pending would have been
    // counted.
    Frames(30);
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_EQ(panel.Position(), (Vec2{10, 20}));  // the resting pose from before the hide
}

TEST_F(ScenePanel, HidingAHiddenPanelCallsBackAtOnce) {
    panel.Hide("OptionsHide", CountHidden());
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(panel.ActiveSelf());
}

TEST_F(ScenePanel, ADestroyedPanelNeverCallsBack) {
    panel.Show("OptionsShowUp", CountShown());
    Frame(0.1);
    panel.Destroy();
    Frames(30);
    EXPECT_EQ(shown, 0);
}

TEST(ScenePanelDetached, WithoutALiveSceneShowAndHideComplete) {
    Panel panel("Detached");
    panel.AddAnimation("Grow", PanelAnimation{0.4, Easing::Linear, {}, Vec2{0.2f, 0.2f}, {}});
    int ends = 0;
    panel.Show("Grow", [&] { ++ends; });
    panel.Hide("Grow", [&] { ++ends; });
    // Both calls finish before they return, as no tick will come to complete them later.
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_EQ(panel.Scale(), (Vec2{1, 1}));
}

}  // namespace
}  // namespace zenarch::scene
