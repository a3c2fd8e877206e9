/*
 * Checks where a Grid puts its children as its settings, its children and their active state
 * change. All but the slide test build on a bare Element root and run no frame, so a new layout
 * must be readable straight after the call that causes it. The slide test takes its root from the
 * SceneTest fixture, because a slide needs frames to advance it. In the expected values x grows to
 * the right and y grows upwards, so later lines have the lower y.
 */
#include <gtest/gtest.h>

#include <vector>

#include "scene_fixture.h"

namespace zenarch::scene {
namespace {

std::vector<Vec2> Positions(const Grid& grid) {
    std::vector<Vec2> positions;
    for (const auto& child : grid.Children()) positions.push_back(child->Position());
    return positions;
}

// The cell width is left to the caller, whose SetCellWidth then lays out children that already
// exist. The height of 50 is the line step behind the -50 and -100 expected further down.
Grid& GridOf(Element& root, int children) {
    Grid& grid = root.AddChild<Grid>("grid");
    grid.SetCellHeight(50);
    for (int i = 0; i < children; ++i) grid.AddChild<Sprite>("cell", "Card");
    return grid;
}

TEST(SceneGrid, ReLaysItsChildrenWhenTheCellWidthChanges) {
    Element root;
    Grid& grid = GridOf(root, 3);
    grid.SetCellWidth(40);
    EXPECT_EQ(Positions(grid), (std::vector<Vec2>{{0, 0}, {40, 0}, {80, 0}}));
    grid.SetCellWidth(25);
    EXPECT_EQ(Positions(grid), (std::vector<Vec2>{{0, 0}, {25, 0}, {50, 0}}));
}

TEST(SceneGrid, InactiveChildrenTakeNoCellOnTheNextReposition) {
    Element root;
    Grid& grid = GridOf(root, 4);
    grid.SetCellWidth(10);
    grid.Child(1)->SetActive(false);
    // Showing and hiding do not re-lay by themselves: scripts slide cards in first.
    EXPECT_EQ(grid.Child(2)->Position(), (Vec2{20, 0}));
    // Cells go to the active children in order: child 2 moves from 20 to 10 and child 3 from 30 to
    // 20. Child 1 is skipped and so shares a position with child 2.
    grid.Reposition();
    EXPECT_EQ(grid.Child(0)->Position(), (Vec2{0, 0}));
    EXPECT_EQ(grid.Child(2)->Position(), (Vec2{10, 0}));
    EXPECT_EQ(grid.Child(3)->Position(), (Vec2{20, 0}));
    EXPECT_EQ(grid.Child(1)->Position(), (Vec2{10, 0}));  // left where it was
    EXPECT_EQ(grid.Layout().size(), 3u);
}

TEST(SceneGrid, AddingOrDestroyingAChildReLays) {
    Element root;
    Grid& grid = GridOf(root, 3);
    grid.SetCellWidth(10);
    // The destroyed child leaves Children() at once, so the others move up one index and the
    // sprite added next becomes Child(2).
    grid.Child(0)->Destroy();
    EXPECT_EQ(Positions(grid), (std::vector<Vec2>{{0, 0}, {10, 0}}));
    grid.AddChild<Sprite>("late", "Card");
    EXPECT_EQ(grid.Child(2)->Position(), (Vec2{20, 0}));
    root.ReleaseDestroyed();
}

struct WrapCase {
    GridArrangement arrangement;
    int maxPerLine;
    std::vector<Vec2> expected;
};

class SceneGridWrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(SceneGridWrap, LinesWrapAfterMaxPerLine) {
    Element root;
    Grid& grid = GridOf(root, 5);
    grid.SetCellWidth(10);
    grid.SetArrangement(GetParam().arrangement, GetParam().maxPerLine);
    EXPECT_EQ(Positions(grid), GetParam().expected);
}

// With a limit of 2, child 4 of the horizontal grid lands in column 4 % 2 = 0 and row 4 / 2 = 2,
// hence {0, -100}. Vertical swaps the roles, giving {20, 0}. A limit of 0 keeps one unbroken line.
INSTANTIATE_TEST_SUITE_P(
    Arrangements, SceneGridWrap,
    ::testing::Values(
        WrapCase{GridArrangement::Horizontal, 0, {{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}}},
        WrapCase{GridArrangement::Horizontal, 2, {{0, 0}, {10, 0}, {0, -50}, {10, -50}, {0, -100}}},
        WrapCase{GridArrangement::Vertical, 2, {{0, 0}, {0, -50}, {10, 0}, {10, -50}, {20, 0}}},
        WrapCase{GridArrangement::Vertical, 0, {{0, 0}, {0, -50}, {0, -100}, {0, -150}, {0, -200}}}));

TEST(SceneGrid, ACentredPivotCentresTheBlockOfCells) {
    Element root;
    Grid& grid = GridOf(root, 3);
    grid.SetCellWidth(30);
    grid.SetContentPivot({0.5f, 0.5f});
    EXPECT_EQ(Positions(grid), (std::vector<Vec2>{{-30, 0}, {0, 0}, {30, 0}}));
    grid.SetArrangement(GridArrangement::Horizontal, 2);  // two lines: 50 apart, centred
    // Two columns span 30 and two lines span 50, so half of each gives 15 and 25. The third child
    // stays in the first column: a short last line is not centred on its own.
    EXPECT_EQ(Positions(grid), (std::vector<Vec2>{{-15, 25}, {15, 25}, {-15, -25}}));
}

TEST(SceneGrid, EmptyGridReLaysWithoutFault) {
    Element root;
    Grid& grid = GridOf(root, 0);
    grid.Reposition();
    EXPECT_EQ(grid.LineCount(), 0);
    EXPECT_TRUE(grid.Layout().empty());
}

class SceneGridSlide : public testing::SceneTest {};

TEST_F(SceneGridSlide, WithASlideDurationChildrenMoveIntoTheirCellsOverTime) {
    Grid& grid = GridOf(Root(), 2);
    grid.SetCellWidth(100);
    // Set after the first width, so the cells at 0 and 100 are taken at once and the next change
    // slides.
    grid.SetSlideDuration(0.3f);
    grid.SetCellWidth(200);
    EXPECT_EQ(grid.Child(1)->Position(), (Vec2{100, 0}));
    Frame(0.1);
    EXPECT_GT(grid.Child(1)->Position().x, 100.0f);
    EXPECT_LT(grid.Child(1)->Position().x, 200.0f);
    Frame(0.3);
    EXPECT_EQ(grid.Child(1)->Position(), (Vec2{200, 0}));
}

}  // namespace
}  // namespace zenarch::scene
