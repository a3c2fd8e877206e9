/*
 * Checks the element tree: transforms, lookup by path, hit tests, sibling order and destruction.
 * Tests add children, which the parent owns and hands back by reference, then set local values and
 * compare the results in world space. Along the chain of parents, scales and alphas multiply,
 * rotations add up, and a child's position is scaled and then turned by its parent. Destruction
 * has two stages: Destroy detaches a subtree at once, and ReleaseDestroyed ends its memory later.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/scene/element.h"
#include "platform/scene/element_ref.h"
#include "scene_fixture.h"

namespace zenarch::scene {
namespace {

// Leaves room for float error in the sines and cosines.
constexpr float kEps = 1e-4f;

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, kEps);
    EXPECT_NEAR(actual.y, expected.y, kEps);
}

TEST(SceneElement, PositionScaleRotationAndAlphaComposeDownTheTree) {
    Element root("root");
    root.SetPosition(100, 50);
    root.SetScale(2.0f);
    root.SetRotation(90.0f);
    root.SetAlpha(0.5f);
    Element& child = root.AddChild("child");
    child.SetPosition(10, 0);
    child.SetScale({1.5f, 0.5f});
    child.SetRotation(45.0f);
    child.SetAlpha(0.5f);
    Element& grandchild = child.AddChild("grandchild");
    grandchild.SetPosition(0, 4);

    const WorldTransform world = child.World();
    // (10, 0) scaled by 2 is (20, 0); turned a quarter counter-clockwise it is (0, 20).
    ExpectNear(world.position, {100, 70});
    // 2 * 1.5 = 3 and 2 * 0.5 = 1; below, 90 + 45 = 135 degrees and 0.5 * 0.5 = 0.25.
    ExpectNear(world.scale, {3.0f, 1.0f});
    EXPECT_FLOAT_EQ(world.rotation, 135.0f);
    EXPECT_FLOAT_EQ(world.alpha, 0.25f);
    // (0, 4) under the child: scaled to (0, 4) (y scale 1), turned by 135° to (-2.83, -2.83).
    ExpectNear(grandchild.WorldPosition(), {100 - 2.828427f, 70 - 2.828427f});
    EXPECT_FLOAT_EQ(grandchild.World().alpha, 0.25f);
}

TEST(SceneElement, WorldAndLocalPointsRoundTrip) {
    Element root("root");
    root.SetPosition(-30, 12);
    // Unequal scales together with a rotation make the order matter: the way back must undo the
    // turn before it divides by the scale.
    root.SetScale({2.0f, 3.0f});
    root.SetRotation(30.0f);
    Element& child = root.AddChild("child");
    child.SetWorldPosition({5, 7});
    ExpectNear(child.WorldPosition(), {5, 7});
    ExpectNear(root.WorldToLocal(root.LocalToWorld({3, -4})), {3, -4});
}

TEST(SceneElement, ActiveInHierarchyNeedsEveryAncestorActive) {
    Element root("root");
    Element& a = root.AddChild("a");
    Element& b = a.AddChild("b");
    a.SetActive(false);
    // The element's own flag is untouched by its parent, so switching the parent back on is enough
    // to restore it.
    EXPECT_TRUE(b.ActiveSelf());
    EXPECT_FALSE(b.ActiveInHierarchy());
    a.SetActive(true);
    EXPECT_TRUE(b.ActiveInHierarchy());
}

TEST(SceneElement, FindsByPathAndByNameBelow) {
    Element root("root");
    Element& panel = root.AddChild("Panel");
    Element& header = panel.AddChild("Header");
    Label& title = header.AddChild<Label>("Title", "hello");
    EXPECT_EQ(root.Find("Panel/Header/Title"), &title);
    EXPECT_EQ(root.Find<Label>("Panel/Header/Title"), &title);
    // The element exists but is a Label, so asking for a Button yields null.
    EXPECT_EQ(root.Find<Button>("Panel/Header/Title"), nullptr);
    EXPECT_EQ(root.Find("Header"), nullptr);  // a path names direct children only
    EXPECT_EQ(root.Find(""), &root);
    EXPECT_EQ(root.Find("Panel/Missing/Title"), nullptr);
    EXPECT_EQ(root.FindDescendant("Title"), &title);
    // Path begins with the root's own name, whereas Find starts below the element it is called on.
    EXPECT_EQ(title.Path(), "root/Panel/Header/Title");
}

TEST(SceneElement, RectangleFollowsSizeAndPivot) {
    Element e;
    e.SetSize(200, 100);
    // With the default pivot in the centre, the corner lies at -200 / 2 = -100 and -100 / 2 = -50.
    EXPECT_EQ(e.LocalRect(), (Rect{-100, -50, 200, 100}));
    // Puts the origin on the left edge and at the top, so the rectangle reaches from 0 down to
    // -100.
    e.SetPivot({0.0f, 1.0f});
    EXPECT_EQ(e.LocalRect(), (Rect{0, -100, 200, 100}));
}

TEST(SceneElement, RotatedRectangleContainsExactly) {
    Element e;
    e.SetSize(200, 20);
    e.SetRotation(90.0f);  // now 20 wide and 200 high
    // Turned back by 90 degrees, (0, 90) becomes (90, 0), inside 100 by 10 from the centre; (90,
    // 0) becomes (0, -90), far outside.
    EXPECT_TRUE(e.ContainsWorldPoint({0, 90}));
    EXPECT_FALSE(e.ContainsWorldPoint({90, 0}));
    // A zero scale cannot be undone, so the element contains nothing, not even its own position.
    e.SetScale(0.0f);
    EXPECT_FALSE(e.ContainsWorldPoint({0, 0}));
}

TEST(SceneElement, DestroyDetachesAtOnceAndEndsLifetimes) {
    Element root("root");
    Element& panel = root.AddChild("Panel");
    Element& inner = panel.AddChild("Inner");
    // Only the panel is destroyed below; the inner element must lose its lifetime along with it.
    ElementRef<Element> panelRef(panel), innerRef(inner);
    const std::weak_ptr<void> innerAlive = inner.Lifetime().Watch();

    panel.Destroy();
    EXPECT_EQ(root.ChildCount(), 0u);
    EXPECT_EQ(root.Find("Panel"), nullptr);
    EXPECT_FALSE(panelRef);
    EXPECT_FALSE(innerRef);
    EXPECT_TRUE(innerAlive.expired());
    // The memory is still there until the frame ends, so a caller inside it may return.
    EXPECT_TRUE(panel.IsDestroyed());
    // Ends the grace period: `panel` and `inner` must not be used after this.
    root.ReleaseDestroyed();
}

TEST(SceneElement, SiblingIndexMovesAnElement) {
    Element root;
    Element& a = root.AddChild("a");
    root.AddChild("b");
    root.AddChild("c");
    // Counted after the move: a, b, c becomes b, c, a.
    a.SetSiblingIndex(2);
    EXPECT_EQ(root.Child(2)->Name(), "a");
    EXPECT_EQ(a.SiblingIndex(), 2u);
    a.SetSiblingIndex(99);  // past the end means last
    EXPECT_EQ(root.Child(2)->Name(), "a");
}

TEST(SceneElement, AlphaIsClampedAndNaNIsTransparent) {
    Element e;
    e.SetAlpha(1.4f);
    EXPECT_EQ(e.Alpha(), 1.0f);
    // Comparisons with NaN are false, so a plain clamp could let it through; it has to come out as
    // 0.
    e.SetAlpha(std::nanf(""));
    EXPECT_EQ(e.Alpha(), 0.0f);
}

}  // namespace
}  // namespace zenarch::scene
