/*
 * Checks the order in which VisitDrawOrder reports elements, and the alpha and clip that each item
 * carries. The tests build a small tree, walk it from the root and compare names or collected
 * items with what is expected. A parent comes before its children, siblings follow rising depth,
 * and a subtree that is inactive or clipped away is left out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/draw_traversal.h"
#include "platform/scene/scene.h"

namespace zenarch::scene {
namespace {

// The root is visited too, so its name heads each expected list.
std::vector<std::string> DrawnNames(const Element& root) {
    std::vector<std::string> names;
    VisitDrawOrder(root, [&](const DrawItem& item) { names.push_back(item.element.Name()); });
    return names;
}

TEST(SceneDrawOrder, SiblingsByDepthThenInsertionParentsFirst) {
    Element root("root");
    root.AddChild("d5").SetDepth(5);
    Element& low = root.AddChild("d0");
    root.AddChild("d5b").SetDepth(5);
    root.AddChild("d-1").SetDepth(-1);
    low.AddChild("low-child").SetDepth(100);  // depth orders siblings only, not the tree
    // The child of d0 comes right after it despite its depth of 100, and d5 precedes d5b because
    // equal depths keep the order of adding.
    EXPECT_EQ(DrawnNames(root), (std::vector<std::string>{"root", "d-1", "d0", "low-child", "d5", "d5b"}));
}

TEST(SceneDrawOrder, CardsTenDepthStepsApartNeverInterleave) {
    // Hand cards set at depths 10 apart, each with parts at depth + 0..9.
    Element hand("hand");
    for (int card = 0; card < 3; ++card) {
        Element& c = hand.AddChild("card" + std::to_string(card));
        // Depths are 30, 20 and 10, so the card added last is drawn first. The mask is added
        // before the background yet drawn after it, since 9 is above 0.
        c.SetDepth((3 - card) * 10);
        c.AddChild("mask").SetDepth(9);
        c.AddChild("background").SetDepth(0);
    }
    EXPECT_EQ(DrawnNames(hand),
              (std::vector<std::string>{"hand", "card2", "background", "mask", "card1", "background", "mask",
                                        "card0", "background", "mask"}));
}

TEST(SceneDrawOrder, InactiveSubtreesAreSkipped) {
    Element root("root");
    Element& hidden = root.AddChild("hidden");
    hidden.AddChild("under-hidden");
    hidden.SetActive(false);
    root.AddChild("shown");
    EXPECT_EQ(DrawnNames(root), (std::vector<std::string>{"root", "shown"}));
}

TEST(SceneDrawOrder, ItemsCarryWorldAlphaAndTheClipInForce) {
    Element root("root");
    root.SetAlpha(0.5f);
    ScrollView& view = root.AddChild<ScrollView>("view");
    view.SetSize(100, 100);
    view.SetPosition(50, 0);
    Sprite& item = view.Content().AddChild<Sprite>("item", "Card");
    item.SetAlpha(0.5f);
    Element& outside = root.AddChild("outside");

    std::vector<DrawItem> items;
    VisitDrawOrder(root, [&](const DrawItem& i) { items.push_back(i); });
    ASSERT_EQ(items.size(), 5u);              // root, view, content, item, outside
    EXPECT_FALSE(items[1].clip.has_value());  // the view itself is not clipped by itself
    ASSERT_TRUE(items[3].clip.has_value());
    EXPECT_EQ(&items[3].element, &item);
    // The view is 100 wide and high around (50, 0), so its left edge is 50 - 50 = 0 and its lower
    // edge 0 - 50 = -50.
    EXPECT_EQ(*items[3].clip, (Rect{0, -50, 100, 100}));
    // 0.5 from the root times 0.5 of the item; the view and its content keep their full alpha.
    EXPECT_FLOAT_EQ(items[3].world.alpha, 0.25f);
    EXPECT_EQ(&items[4].element, &outside);
    EXPECT_FALSE(items[4].clip.has_value());
}

TEST(SceneDrawOrder, NestedClipsIntersectAndAnEmptyClipHidesEverythingUnder) {
    Element root("root");
    Element& outer = root.AddChild("outer");
    outer.SetSize(100, 100);
    outer.SetClipsChildren(true);
    Element& inner = outer.AddChild("inner");
    inner.SetSize(100, 100);
    inner.SetPosition(50, 50);
    inner.SetClipsChildren(true);
    inner.AddChild("leaf");
    std::optional<Rect> leafClip;
    VisitDrawOrder(root, [&](const DrawItem& i) {
        if (i.element.Name() == "leaf") leafClip = i.clip;
    });
    ASSERT_TRUE(leafClip.has_value());
    // The outer clip spans -50 to 50 on both axes and the inner one 0 to 100, which leaves 0 to
    // 50.
    EXPECT_EQ(*leafClip, (Rect{0, 0, 50, 50}));

    inner.SetPosition(500, 500);  // no overlap with the outer clip
    // The inner element itself is still listed, because only the outer clip applies to it; its own
    // clip, now empty, removes the leaf.
    EXPECT_EQ(DrawnNames(root), (std::vector<std::string>{"root", "outer", "inner"}));
}

}  // namespace
}  // namespace zenarch::scene
