/*
 * Builds small scene trees, turns each into a DrawList with the scene renderer, and checks the
 * boxes, colours, clips, order and borders of the items. Nothing is painted: the list itself is
 * the result under test. Scene positions are in UI units from the centre of the screen with y
 * upwards, while boxes are in pixels from the top-left with y downwards, so the expected numbers
 * carry both the 1.5 scale and the flip of y.
 */
#include "platform/sdl/scene_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/resources.h"
#include "platform/scene/scene.h"

namespace zenarch::sdl {
namespace {

class SceneRendererTest : public ::testing::Test {
protected:
    SceneRendererTest()
        : scenes(&tweens), sprites(Resources::FindAssetsFolder() / "sprites"), renderer(sprites) {
        screen.SetWindowPixels(1280, 720);  // 1.5 UI units per pixel
    }
    scene::Element& Root() { return scenes.Root(); }
    // Returns a fresh list and names no focused label, so no caret can appear; the caret test
    // calls the renderer directly instead.
    DrawList Build() {
        DrawList list;
        renderer.Build(Root(), screen, list);
        return list;
    }

    // The order of declaration matters: scenes is constructed from the address of tweens, and
    // renderer from sprites, so each has to come after what it is given.
    scene::TweenManager tweens;
    scene::SceneManager scenes;
    scene::Screen screen;
    SpriteLibrary sprites;
    SceneRenderer renderer;
};

TEST_F(SceneRendererTest, SpriteBoxFollowsTheWorldTransformInPixels) {
    auto& parent = Root().AddChild<scene::Element>("Parent");
    parent.SetPosition(300, 150);  // right and up of the centre
    parent.SetScale(2);
    auto& sprite = parent.AddChild<scene::Sprite>("S", "White");
    sprite.SetSize(60, 30);
    // The parent's scale acts on this offset as well as on the size: 300 + 15 × 2 = 330.
    sprite.SetPosition(15, 0);
    const auto list = Build();
    ASSERT_EQ(list.size(), 1u);
    // World centre (330, 150) → pixels (640 + 220, 360 - 100); size 120 × 60 units → 80 × 40 px.
    EXPECT_FLOAT_EQ(list[0].box.x + list[0].box.w / 2, 860);
    EXPECT_FLOAT_EQ(list[0].box.y + list[0].box.h / 2, 260);
    EXPECT_FLOAT_EQ(list[0].box.w, 80);
    EXPECT_FLOAT_EQ(list[0].box.h, 40);
}

TEST_F(SceneRendererTest, PivotMovesTheBoxAndRotationTurnsItClockwiseOnScreen) {
    auto& sprite = Root().AddChild<scene::Sprite>("S", "White");
    sprite.SetSize(150, 150);
    sprite.SetPivot({0, 1});  // the position is the top-left corner
    sprite.SetRotation(30);   // counter-clockwise in UI units
    const auto list = Build();
    ASSERT_EQ(list.size(), 1u);
    // The sign turns over because y points up in UI units and down in pixels.
    EXPECT_FLOAT_EQ(list[0].angle, -30);
    // The box centre is the rectangle's centre turned about the pivot.
    const scene::Vec2 centre = screen.UiToPixel(sprite.LocalToWorld({75, -75}));
    // With the pivot in the top-left corner, the centre of the 150-unit square is 75 right and 75
    // down in local units, hence (75, -75). The turn goes through floating-point trigonometry, so
    // a small absolute tolerance is used.
    EXPECT_NEAR(list[0].box.x + list[0].box.w / 2, centre.x, 1e-3);
    EXPECT_NEAR(list[0].box.y + list[0].box.h / 2, centre.y, 1e-3);
}

TEST_F(SceneRendererTest, TintAndAlphaDownTheTreeMakeTheColour) {
    auto& parent = Root().AddChild<scene::Element>("Parent");
    parent.SetAlpha(0.5f);
    auto& sprite = parent.AddChild<scene::Sprite>("S", "White");
    sprite.SetSize(10, 10);
    sprite.SetTint(scene::Color{1.0f, 0.5f, 0.0f, 0.5f});
    const auto list = Build();
    ASSERT_EQ(list.size(), 1u);
    // Alphas multiply down the tree, 0.5 × 0.5 = 0.25, and 0.25 × 255 = 63.75 rounds to 64. Green
    // is 0.5 × 255 = 127.5, giving 128. The parent's alpha leaves the red, green and blue of the
    // tint alone.
    EXPECT_EQ(list[0].colour, (Colour{255, 128, 0, 64}));
}

TEST_F(SceneRendererTest, OnlySpritesAndLabelsDrawAndInactiveBranchesAreSkipped) {
    auto& button = Root().AddChild<scene::Button>("Button");
    button.SetSize(100, 100);
    auto& back = button.AddChild<scene::Sprite>("Back", "White");
    back.SetSize(100, 100);
    button.AddChild<scene::Label>("Text", "OK");
    auto& hidden = Root().AddChild<scene::Element>("Hidden");
    // Only the parent is switched off; the sprite added below it is not touched and must still be
    // left out.
    hidden.SetActive(false);
    hidden.AddChild<scene::Sprite>("Never", "White").SetSize(10, 10);
    Root().AddChild<scene::Sprite>("Unnamed", "").SetSize(10, 10);
    const auto list = Build();
    // Both items come from the button's children; the button adds none of its own.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].kind, DrawKind::Sprite);
    EXPECT_EQ(list[1].kind, DrawKind::Text);
    EXPECT_EQ(list[1].key, "OK");
}

TEST_F(SceneRendererTest, DepthOrdersSiblingsBeforeTheirChildren) {
    auto& top = Root().AddChild<scene::Sprite>("Top", "Circle");
    top.SetSize(10, 10);
    // Added first but given the greater depth, so it has to come after the sibling that keeps the
    // default depth. Order of insertion alone would give the opposite list.
    top.SetDepth(5);
    auto& bottom = Root().AddChild<scene::Sprite>("Bottom", "White");
    bottom.SetSize(10, 10);
    const auto list = Build();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].key, "White");
    EXPECT_EQ(list[1].key, "Circle");
}

TEST_F(SceneRendererTest, LabelLinesAreDrawnAtTheirPixelSizeAndPlace) {
    auto& label = Root().AddChild<scene::Label>("L", "Première ligne\nDeuxième");
    label.SetFontSize(48);
    label.SetColor(scene::Color::Black());
    label.SetScale(1.5f);
    const auto list = Build();
    // The newline splits the label into one text item per line, each with its own key and box.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].key, "Première ligne");
    EXPECT_EQ(list[1].key, "Deuxième");
    EXPECT_EQ(list[0].fontPixels, 48);  // 48 units × 1.5 / 1.5 units per pixel
    EXPECT_LT(list[0].box.y, list[1].box.y) << "the first line is above the second";
    // No alignment was set, so this also pins the label's default.
    EXPECT_EQ(list[0].align, TextAlign::Centre);
    EXPECT_EQ(list[0].colour, (Colour{0, 0, 0, 255}));
}

TEST_F(SceneRendererTest, ScrollViewClipsItsContentToItsRectangleInPixels) {
    auto& view = Root().AddChild<scene::ScrollView>("View");
    view.SetSize(300, 150);  // centred on the origin: 200 × 100 px around (640, 360)
    auto& item = view.Content().AddChild<scene::Sprite>("Item", "White");
    item.SetSize(600, 600);
    const auto list = Build();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_TRUE(list[0].clipped);
    // The corner is the centre less half the size: 640 - 100 = 540 and 360 - 50 = 310. The item is
    // 400 px a side, larger than the view, and does not widen the clip.
    EXPECT_EQ(list[0].clip, (ClipRect{540, 310, 200, 100}));
}

TEST_F(SceneRendererTest, NinePatchBordersComeFromThePictureOrFromTheElement) {
    auto& own = Root().AddChild<scene::Sprite>("Own", "Button_9Patch");  // its own borders are 24 units
    own.SetSize(300, 90);
    auto& given = Root().AddChild<scene::Sprite>("Given", "Button_9Patch");
    given.SetSize(300, 90);
    // Borders set on the element change only how large the corners are drawn: 12 / 1.5 = 8 px. The
    // source borders still come from the picture.
    given.SetNinePatchBorder({12, 12, 12, 12});
    const auto list = Build();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].kind, DrawKind::NinePatch);
    EXPECT_FLOAT_EQ(list[0].destBorders.left, 16);  // 24 units at 1.5 units per pixel
    EXPECT_FLOAT_EQ(list[0].sourceBorders.left, 24);
    // The scale is the drawn border over the source border: 16 / 24 here and 8 / 24 for the second
    // sprite.
    EXPECT_NEAR(list[0].patchScale, 2.0f / 3.0f, 1e-6);
    EXPECT_FLOAT_EQ(list[1].destBorders.left, 8);
    EXPECT_FLOAT_EQ(list[1].sourceBorders.left, 24) << "the picture still says where its corners are";
    EXPECT_NEAR(list[1].patchScale, 1.0f / 3.0f, 1e-6) << "corners rasterised at the size they are drawn";
}

TEST_F(SceneRendererTest, MirroredByFlagOrNegativeScale) {
    auto& flagged = Root().AddChild<scene::Sprite>("F", "White");
    flagged.SetSize(10, 10);
    flagged.SetFlip(true, false);
    auto& negative = Root().AddChild<scene::Sprite>("N", "White");
    negative.SetSize(10, 10);
    negative.SetScale({-1, 1});
    auto& both = Root().AddChild<scene::Sprite>("B", "White");
    both.SetSize(10, 10);
    both.SetFlip(true, false);
    both.SetScale({-1, 1});
    const auto list = Build();
    ASSERT_EQ(list.size(), 3u);
    // The flag and the sign of the scale each toggle the mirror, so flipX is true when exactly one
    // of them is set.
    EXPECT_TRUE(list[0].flipX);
    EXPECT_TRUE(list[1].flipX);
    EXPECT_GT(list[1].box.w, 0) << "a negative scale still gives a box";
    EXPECT_FALSE(list[2].flipX) << "two mirrors cancel";
}

}  // namespace
}  // namespace zenarch::sdl

namespace zenarch::sdl {
namespace {

TEST_F(SceneRendererTest, TheFocusedEditableLabelShowsACaretAfterItsText) {
    auto& name = Root().AddChild<scene::Label>("Name", "Zoé");
    name.SetEditable(true);
    DrawList list;
    renderer.Build(Root(), screen, list, &name);
    ASSERT_EQ(list.size(), 2u);
    const auto caret =
        std::find_if(list.begin(), list.end(), [](const DrawItem& d) { return d.kind == DrawKind::Fill; });
    const auto text =
        std::find_if(list.begin(), list.end(), [](const DrawItem& d) { return d.kind == DrawKind::Text; });
    // Both searches must have found an item before the iterators are dereferenced below.
    ASSERT_NE(caret, list.end());
    ASSERT_NE(text, list.end());
    EXPECT_GE(caret->box.x, text->box.x + text->box.w) << "after the last character";
    // The same list is passed again and shrinks from two items to one, so Build replaces earlier
    // contents and does not append to them.
    renderer.Build(Root(), screen, list, nullptr);
    EXPECT_EQ(list.size(), 1u) << "no focus, no caret";
    name.SetText("");
    renderer.Build(Root(), screen, list, &name);
    EXPECT_EQ(list.size(), 1u) << "an empty field still shows where typing goes";
}

}  // namespace
}  // namespace zenarch::sdl
