/*
 * Checks that tweens move, scale, fade and rotate scene elements to exact end values and that
 * completion callbacks run once or, when they should be dropped, not at all. Time passes only when
 * a test calls Frame or Frames, so each test starts its tweens, steps the clock and then reads the
 * element back. Most tests pass options from Counting, whose callback bumps one shared counter.
 * The last test checks the easing curves as plain functions, without the fixture.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/easing.h"
#include "scene_fixture.h"

namespace zenarch::scene {
namespace {

class SceneTween : public testing::SceneTest {
protected:
    // Built as a member initialiser, so the card is in the scene before the test body runs.
    // GoogleTest makes a new fixture object for each test, so positions and counts don't carry
    // over.
    Sprite& card = Root().AddChild<Sprite>("card", "Card");
    int completions = 0;
    // The count is shared by all tweens of a test, so an expected value is a total over them, not
    // the state of one tween.
    TweenOptions Counting(Easing easing = Easing::Linear) {
        return TweenOptions().Ease(easing).OnComplete([this] { ++completions; });
    }
};

TEST_F(SceneTween, ReachesItsEndValueExactlyAndCallsBackOnceEvenWithAHugeFrame) {
    // The start and end values are not round in binary, and the checks below compare floats
    // exactly. An end value worked out as start plus difference could miss by a rounding step, so
    // the tween has to land on the target itself.
    card.SetPosition(0.1f, 0.7f);
    tweens.Move(card, {123.456f, -98.7f}, 0.4, Counting(Easing::EaseOutBack));
    tweens.Scale(card, {0.35f, 0.35f}, 0.4, Counting(Easing::EaseInOutQuad));
    tweens.Fade(card, 0.3f, 0.4, Counting(Easing::EaseOutQuad));
    tweens.Rotate(card, -24.0f, 0.4, Counting(Easing::EaseInQuad));
    // One frame of 10 s is 25 times the duration, so progress has to be cut off at the end.
    // Without that, the curves would run far past their targets.
    Frame(10.0);
    EXPECT_EQ(card.Position(), (Vec2{123.456f, -98.7f}));
    EXPECT_EQ(card.Scale(), (Vec2{0.35f, 0.35f}));
    EXPECT_EQ(card.Alpha(), 0.3f);
    EXPECT_EQ(card.Rotation(), -24.0f);
    EXPECT_EQ(completions, 4);
    Frames(5);
    EXPECT_EQ(completions, 4);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(SceneTween, AccumulatedSmallFramesAlsoLandExactly) {
    tweens.Move(card, {0.3f, 0.1f}, 0.4, Counting());
    // 0.4 / 0.0123 is about 32.5, so the 33rd frame crosses the end between two steps. The limit
    // of 100 stops the loop if the callback doesn't come.
    for (int i = 0; i < 100 && completions == 0; ++i) Frame(0.0123);
    EXPECT_EQ(card.Position(), (Vec2{0.3f, 0.1f}));
    EXPECT_EQ(completions, 1);
}

TEST_F(SceneTween, ValuesInBetweenFollowTheEasing) {
    tweens.Move(card, {100, 0}, 1.0, Counting(Easing::EaseOutQuad));
    Frame(0.5);
    // Ease-out-quad at half time gives 1 - 0.5 × 0.5 = 0.75, hence 75 of the 100 units; a linear
    // move would be at 50.
    EXPECT_FLOAT_EQ(card.Position().x, 75.0f);
    EXPECT_EQ(completions, 0);
}

TEST_F(SceneTween, ADelayedTweenStartsFromTheValueAtItsStart) {
    tweens.Move(card, {100, 0}, 1.0, Counting().After(0.5));
    card.SetPosition(50, 0);  // changed before the delay runs out
    Frame(0.25);
    EXPECT_EQ(card.Position(), (Vec2{50, 0}));
    Frame(0.75);  // 0.25 of delay left, then half the move
    // The move starts from 50, the value set during the delay: 50 + (100 - 50) × 0.5 = 75. Had the
    // start been read when Move was called, x would be 50 here.
    EXPECT_FLOAT_EQ(card.Position().x, 75.0f);
    Frame(0.5);
    EXPECT_EQ(completions, 1);
}

TEST_F(SceneTween, ATweenOfADestroyedElementNeverCallsBack) {
    Element& seat = Root().AddChild("seat");
    Sprite& inner = seat.AddChild<Sprite>("inner", "Card");
    tweens.Move(card, {1, 1}, 0.4, Counting());
    tweens.Fade(inner, 0.0f, 0.4, Counting());
    tweens.Delay(inner, 0.2, [this] { ++completions; });
    Frame(0.1);
    seat.Destroy();  // the parent goes: the child's tweens go with it
    card.Destroy();
    EXPECT_FALSE(tweens.IsTweening(inner));
    // A tween asked for on a destroyed element (still in memory until the frame ends) is refused.
    EXPECT_EQ(tweens.Move(card, {0, 0}, 0.1, Counting()), 0u);
    Frames(30);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(SceneTween, ACallbackThatDestroysItsElementIsSafe) {
    tweens.Fade(card, 0.0f, 0.1, TweenOptions().OnComplete([this] {
        // The element is destroyed while the tween manager is still working through its frame, so
        // the manager must not rely on the element once the callback returns.
        card.Destroy();
        ++completions;
    }));
    Frames(5);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Root().ChildCount(), 0u);
}

TEST_F(SceneTween, ANewTweenOfTheSamePropertySupersedesTheRunningOne) {
    tweens.Move(card, {0, 80}, 1.0, Counting());  // a card rises slowly...
    // The slow move has reached y = 8 by now, and the quick one takes over from there.
    Frame(0.1);
    tweens.Move(card, {0, 0}, 0.2, Counting());  // ...and is told to fall back quickly
    tweens.Fade(card, 0.5f, 0.4, Counting());    // another property runs alongside
    // 40 frames of 0.05 s make 2 s, while the first move would have ended after 1 s. If it had
    // only been hidden by the quick one, it would pull the card back up to 80.
    for (int i = 0; i < 40; ++i) Frame(0.05);    // well past the end of the first move
    EXPECT_EQ(card.Position(), (Vec2{0, 0}));    // the older move never takes over again
    EXPECT_EQ(card.Alpha(), 0.5f);
    // The two are the quick move and the fade.
    EXPECT_EQ(completions, 2);  // and never reports
}

TEST_F(SceneTween, ADelayedTweenSupersedesOnlyWhenItStarts) {
    tweens.Move(card, {100, 0}, 0.2, Counting());
    // Both tweens act on the same property, but the delayed one must leave the first alone until
    // its delay is over. If it superseded at the call, the card would not reach 100 and only one
    // callback would run.
    tweens.Move(card, {0, 0}, 0.2, Counting().After(0.2));  // a sequence made with a delay
    Frame(0.2);
    EXPECT_EQ(card.Position(), (Vec2{100, 0}));
    Frame(0.2);
    EXPECT_EQ(card.Position(), (Vec2{0, 0}));
    EXPECT_EQ(completions, 2);
}

TEST_F(SceneTween, ACustomTweenWhoseApplierDestroysTheElementDoesNotCallBack) {
    tweens.Custom(
        card, 0.1,
        [this](double t) {
            // The exact comparison works because the last step passes 1.0 itself. The element is
            // gone before the completion step, so the callback is dropped.
            if (t == 1.0) card.Destroy();
        },
        Counting());
    Frames(5);
    EXPECT_EQ(completions, 0);
}

TEST_F(SceneTween, CancelAllDropsEveryTweenOfTheElementWithoutCallback) {
    Sprite& other = Root().AddChild<Sprite>("other", "Card");
    tweens.Move(card, {10, 10}, 0.4, Counting());
    tweens.Scale(card, {2, 2}, 0.4, Counting());
    tweens.Move(other, {10, 10}, 0.4, Counting());
    Frame(0.1);
    tweens.CancelAll(card);
    EXPECT_FALSE(tweens.IsTweening(card));
    EXPECT_TRUE(tweens.IsTweening(other));
    Frames(20);
    // Only the other sprite's move reports; the two tweens of the card were dropped.
    EXPECT_EQ(completions, 1);
    // Cancelling leaves the card where it was, about a quarter of the way at x = 2.5, and doesn't
    // jump to the end value.
    EXPECT_LT(card.Position().x, 10.0f);
}

TEST_F(SceneTween, ATweenMadeInACallbackStartsOnTheNextFrame) {
    std::vector<int> order;
    tweens.Move(card, {10, 0}, 0.1, TweenOptions().OnComplete([&] {
        order.push_back(1);
        // With no duration this tween could finish in the frame that made it. Holding it back
        // until the next frame keeps a chain of such callbacks from running on within one frame.
        tweens.Move(card, {20, 0}, 0.0, TweenOptions().OnComplete([&] { order.push_back(2); }));
    }));
    Frame(1.0);
    EXPECT_EQ(order, (std::vector<int>{1}));
    EXPECT_EQ(card.Position(), (Vec2{10, 0}));
    // A frame of zero length is enough: what counts is that a new frame has begun, not that time
    // has passed.
    Frame(0.0);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(card.Position(), (Vec2{20, 0}));
}

TEST_F(SceneTween, AnOwnerThatGoesAwayTakesItsTweensCallbackWithIt) {
    auto owner = std::make_unique<LifetimeToken>();
    tweens.Move(card, {10, 0}, 0.2, Counting().OwnedBy(*owner));
    // The card lives on and only the owner goes, so it is the owner's token that silences the
    // callback.
    owner.reset();
    Frames(10);
    EXPECT_EQ(completions, 0);
}

TEST_F(SceneTween, MoveWorldConvertsIntoTheParentsSpace) {
    Element& table = Root().AddChild("table");
    table.SetPosition(100, 100);
    table.SetScale(0.5f);
    Sprite& played = table.AddChild<Sprite>("played", "Card");
    // The parent sits at (100, 100) at half size, so the local target is (400, -400): 100 + 0.5 ×
    // 400 = 300 and 100 - 0.5 × 400 = -100.
    tweens.MoveWorld(played, {300, -100}, 0.4);
    Frame(1.0);
    EXPECT_EQ(played.WorldPosition(), (Vec2{300, -100}));
}

TEST(SceneEasing, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (Easing e : {Easing::Linear, Easing::EaseInQuad, Easing::EaseOutQuad, Easing::EaseInOutQuad,
                     Easing::EaseOutCubic, Easing::EaseInBack, Easing::EaseOutBack}) {
        EXPECT_EQ(Ease(e, 0.0), 0.0);
        EXPECT_EQ(Ease(e, 1.0), 1.0);
        // Progress beyond the end is held at 1, which is what lets an oversized frame land on the
        // target.
        EXPECT_EQ(Ease(e, 7.0), 1.0);
    }
    EXPECT_GT(Ease(Easing::EaseOutBack, 0.8), 1.0);  // the overshoot a pop-up wants
    // The first half of the curve is 2t², and 2 × 0.25 × 0.25 = 0.125.
    EXPECT_DOUBLE_EQ(Ease(Easing::EaseInOutQuad, 0.25), 0.125);
}

}  // namespace
}  // namespace zenarch::scene
