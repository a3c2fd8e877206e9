/*
 * Checks how a ScrollView limits its offset, places its content and reacts to drags and the wheel.
 * The offset runs from 0 to content size minus viewport size on each axis, and is limited again
 * whenever either size changes. The content's position follows from it: a larger offset moves the
 * content up and shows what lies lower. Layout tests use a bare root, while the input tests go
 * through the dispatcher of the SceneTest fixture.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "scene_fixture.h"

namespace zenarch::scene {
namespace {

using testing::SceneTest;

ScrollView& ListOf(Element& root, Vec2 viewport, Vec2 content) {
    ScrollView& view = root.AddChild<ScrollView>("list");
    view.SetSize(viewport);
    view.SetContentSize(content);
    return view;
}

struct ClampCase {
    Vec2 requested;
    Vec2 expected;
};

class SceneScrollClamp : public ::testing::TestWithParam<ClampCase> {};

TEST_P(SceneScrollClamp, OffsetStaysWithinContentMinusViewport) {
    Element root;
    ScrollView& view = ListOf(root, {300, 200}, {500, 600});
    view.SetContentOffset(GetParam().requested);
    EXPECT_EQ(view.ContentOffset(), GetParam().expected);
}

// A viewport of 300 by 200 over content of 500 by 600 leaves 200 and 400 to scroll, so {900, 900}
// ends there. Infinity does not count as a very large request: it leaves the offset at 0, as NAN
// does.
INSTANTIATE_TEST_SUITE_P(Offsets, SceneScrollClamp,
                         ::testing::Values(ClampCase{{0, 0}, {0, 0}}, ClampCase{{100, 250}, {100, 250}},
                                           ClampCase{{-5, -5}, {0, 0}}, ClampCase{{900, 900}, {200, 400}},
                                           ClampCase{{NAN, INFINITY}, {0, 0}}));

TEST(SceneScrollView, ContentSmallerThanTheViewportDoesNotScroll) {
    Element root;
    ScrollView& view = ListOf(root, {300, 200}, {100, 50});
    view.ScrollBy({40, 40});
    EXPECT_EQ(view.ContentOffset(), (Vec2{0, 0}));
}

TEST(SceneScrollView, ShrinkingTheContentPullsTheOffsetBack) {
    Element root;
    ScrollView& view = ListOf(root, {300, 200}, {300, 1000});
    view.SetContentOffset({0, 800});
    // The limit drops from 800 to 300 and takes the offset with it. The viewport of 600 set next
    // is taller than the content, so the limit becomes 0 and not -100.
    view.SetContentSize({300, 500});
    EXPECT_EQ(view.ContentOffset(), (Vec2{0, 300}));
    view.SetSize(300, 600);  // a taller viewport shows it all
    EXPECT_EQ(view.ContentOffset(), (Vec2{0, 0}));
}

TEST(SceneScrollView, ContentTopLeftSitsAtTheViewportTopLeftMinusTheOffset) {
    Element root;
    ScrollView& view = ListOf(root, {300, 200}, {300, 1000});
    EXPECT_EQ(view.Content().Position(), (Vec2{-150, 100}));
    view.SetContentOffset({0, 120});
    // The viewport's top left is {-150, 100}, and scrolling by 120 lifts the content to y = 100 +
    // 120.
    EXPECT_EQ(view.Content().Position(), (Vec2{-150, 220}));
}

TEST(SceneScrollView, FitsContentToItsActiveItems) {
    Element root;
    ScrollView& view = ListOf(root, {300, 200}, {});
    Grid& rows = view.Content().AddChild<Grid>("rows");
    rows.SetCellHeight(100);
    rows.SetArrangement(GridArrangement::Vertical, 0);
    for (int i = 0; i < 5; ++i) {
        Sprite& row = rows.AddChild<Sprite>("row", "Row");
        row.SetSize(280, 100);
        // With the pivot at the top left a row hangs down and right from its cell position, so
        // four rows cover exactly 280 by 400 from the content's origin.
        row.SetPivot({0, 1});
    }
    // The last row is the one hidden, so the others already stand without a gap and no Reposition
    // is needed before fitting.
    rows.Child(4)->SetActive(false);
    view.FitContentToChildren();
    EXPECT_EQ(view.ContentSize(), (Vec2{280, 400}));
}

class SceneScrollInput : public SceneTest {};

TEST_F(SceneScrollInput, DraggingFromAButtonInTheListScrollsTheList) {
    ScrollView& view = ListOf(Root(), {300, 200}, {300, 1000});
    Button& row = view.Content().AddChild<Button>("row");
    row.SetPosition(150, -50);
    row.SetSize(300, 100);
    int presses = 0;
    row.SetOnPress([&] { ++presses; });

    // The row's centre is at {-150, 100} + {150, -50} = {0, 50}. The press counts for the button
    // and also readies the list around it for dragging.
    EXPECT_TRUE(input.Press({0, 50}));
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(input.Drag({0, 30}));  // pointer moves up: the content follows it up
    EXPECT_EQ(view.ContentOffset(), (Vec2{0, 30}));
    // Far beyond the end, the offset stops at 1000 - 200 = 800.
    input.Drag({0, 5000});
    EXPECT_EQ(view.ContentOffset(), (Vec2{0, 800}));
    input.Release();
    EXPECT_FALSE(input.Drag({0, -30}));
}

TEST_F(SceneScrollInput, ADragThatStartsOutsideEveryListScrollsNothing) {
    ScrollView& view = ListOf(Root(), {300, 200}, {300, 1000});
    Element& blocker = Root().AddChild("blocker");  // drawn over the list
    blocker.SetSize(300, 200);
    blocker.SetInteractive(true);
    input.Press({0, 0});
    // The pressed element decides which list is dragged. The blocker covers the list but is not
    // inside it, so the drag has nothing to move.
    EXPECT_FALSE(input.Drag({0, 30}));
    EXPECT_EQ(view.ContentOffset(), (Vec2{0, 0}));
}

TEST_F(SceneScrollInput, TheWheelScrollsTheListUnderThePointer) {
    ScrollView& view = ListOf(Root(), {300, 200}, {300, 1000});
    view.SetContentOffset({0, 500});
    EXPECT_TRUE(input.Wheel({0, 0}, 1.0f));
    // A positive step scrolls back towards the top, so the offset falls. The next call points at x
    // = 400, outside the list's -150 to 150, and is refused.
    EXPECT_EQ(view.ContentOffset(), (Vec2{0, 500 - WHEEL_SCROLL_STEP}));
    EXPECT_FALSE(input.Wheel({400, 0}, 1.0f));
}

}  // namespace
}  // namespace zenarch::scene
