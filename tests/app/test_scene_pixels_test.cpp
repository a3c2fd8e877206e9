/*
 * Draws the test scene into an offscreen canvas and compares its pixels with what the scene graph
 * says should be there. Open builds the runtime, context and game and renders a first frame; the
 * helpers then turn element positions into window pixels and read the canvas. Tests that change
 * the scene run script steps first and must render again before they read pixels, because the
 * canvas shows the last frame drawn.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "app/offscreen_game.h"
#include "app/test_scene.h"
#include "platform/app_context.h"
#include "platform/resources.h"
#include "platform/scene/scene.h"
#include "platform/sdl/sdl_fixture.h"
#include "platform/sdl/sdl_runtime.h"

namespace zenarch::app {
namespace {

using namespace zenarch::sdl;

using testing::Describe;
using testing::Near;

// The test scene drawn offscreen at 1280 × 720, checked where it matters. Positions come
// from the scene graph, so the checks follow the layout instead of fixed pixels.
class TestScenePixels : public ::testing::Test {
protected:
    // The still variant of the scene, so positions do not change between the frame and the checks.
    void SetUp() override { Open(TestScene::STILL_NAME); }

    // Called from SetUp, where a failed assertion makes the framework skip the test body; the
    // tests can therefore use `game` without checking it.
    void Open(const char* sceneName) {
        std::string error;
        ASSERT_TRUE(runtime.Start(&error)) << error;
        const auto fonts = FindDejaVuSans();
        ASSERT_TRUE(fonts) << MissingFontMessage();
        context = std::make_unique<AppContext>(AppPaths{{}, Resources::FindAssetsFolder()}, 7);
        scope = std::make_unique<AppContext::Scope>(*context);
        game = OffscreenGame::Create(*context, *fonts, 1280, 720, &error);
        ASSERT_TRUE(game) << error;
        // The scene has to be started before the first Render, or the tests would read a canvas
        // without it.
        ASSERT_TRUE(game->Start(sceneName, &error)) << error;
        game->Render();
    }
    // The game was created on the context, so it is released first and the context last.
    void TearDown() override {
        game.reset();
        scope.reset();
        context.reset();
    }

    scene::Element& Find(const char* path) {
        scene::Element* e = game->Session().Scenes().Root().Find(path);
        EXPECT_TRUE(e) << path;
        return *e;
    }
    // An element's rectangle in whole window pixels: left, top, right, bottom.
    std::array<int, 4> PixelRect(const scene::Element& e) {
        // World bounds are in interface units and go through the screen's own mapping, so the
        // result follows the window size.
        const scene::Rect world = e.WorldBounds();
        const auto& screen = game->Session().Screen();
        const scene::Vec2 topLeft = screen.UiToPixel({world.Left(), world.Top()});
        const scene::Vec2 bottomRight = screen.UiToPixel({world.Right(), world.Bottom()});
        // The casts drop the fraction: an edge at 150.7 becomes pixel 150. Checks close to an edge
        // therefore leave a margin of a pixel or more.
        return {static_cast<int>(topLeft.x), static_cast<int>(topLeft.y), static_cast<int>(bottomRight.x),
                static_cast<int>(bottomRight.y)};
    }
    Colour CentreColour(const scene::Element& e) {
        const auto& screen = game->Session().Screen();
        // Starts from the local centre, so the element's current place and rotation are both taken
        // into account.
        const scene::Vec2 centre = screen.UiToPixel(e.LocalToWorld(e.LocalRect().Centre()));
        return game->Canvas().PixelAt(static_cast<int>(centre.x), static_cast<int>(centre.y));
    }
    // Right and bottom are excluded: {10, 20, 12, 23} covers 2 × 3 = 6 pixels. A rectangle without
    // width or height counts 0.
    int Count(const std::array<int, 4>& r, const std::function<bool(Colour)>& pick) {
        int n = 0;
        for (int y = r[1]; y < r[3]; ++y)
            for (int x = r[0]; x < r[2]; ++x) n += pick(game->Canvas().PixelAt(x, y)) ? 1 : 0;
        return n;
    }

    // The table's background, expected wherever nothing else is drawn.
    static constexpr Colour FELT{31, 107, 69, 255};
    SdlRuntime runtime;
    std::unique_ptr<AppContext> context;
    std::unique_ptr<AppContext::Scope> scope;
    std::unique_ptr<OffscreenGame> game;
};

TEST_F(TestScenePixels, ASpriteHasItsTintAtItsCentre) {
    auto& heart = Find("Hand/CardCoeur/Suit");
    const auto* sprite = heart.As<scene::Sprite>();
    ASSERT_TRUE(sprite);
    const scene::Color tint = sprite->Tint();
    // Tint channels run from 0 to 1; adding 0.5 rounds to the nearest byte, so 0.5 gives 127.5 +
    // 0.5 = 128.
    const Colour expected{static_cast<std::uint8_t>(tint.r * 255 + 0.5f),
                          static_cast<std::uint8_t>(tint.g * 255 + 0.5f),
                          static_cast<std::uint8_t>(tint.b * 255 + 0.5f), 255};
    EXPECT_TRUE(Near(CentreColour(heart), expected)) << Describe(CentreColour(heart));
    auto& face = Find("Hand/CardPique/Face");
    // A point in the face's own units, mapped to the window like any other, so it stays on the
    // same spot of the card.
    const scene::Vec2 blank = game->Session().Screen().UiToPixel(face.LocalToWorld({60, -100}));
    EXPECT_TRUE(Near(game->Canvas().PixelAt(static_cast<int>(blank.x), static_cast<int>(blank.y)),
                     Colour{253, 252, 247, 255}))
        << "the card face away from its pips is the card's colour";
}

TEST_F(TestScenePixels, TheTitleTextIsDrawnInsideItsRectangleOnly) {
    auto& title = Find(TestScene::TITLE);
    const auto box = PixelRect(title);
    // All three channels must be bright, so the green felt and tinted parts are not taken for
    // glyphs.
    const auto white = [](Colour c) { return c.r > 200 && c.g > 200 && c.b > 200; };
    EXPECT_GT(Count(box, white), 500) << "glyphs are there";
    const int width = box[2] - box[0];
    EXPECT_GT(width, 300) << "and the label is as wide as its text";
    // Nothing white just above or below the line of text.
    EXPECT_EQ(Count({box[0], box[1] - 12, box[2], box[1] - 2}, white), 0);
    // The strip starts 2 pixels off the box and is 10 high, which keeps rounding at the edge out
    // of the count.
    EXPECT_EQ(Count({box[0], box[3] + 2, box[2], box[3] + 12}, white), 0);
}

TEST_F(TestScenePixels, NothingOfTheScrolledListIsDrawnOutsideTheView) {
    auto& view = Find(TestScene::SCROLL_VIEW);
    const auto viewport = PixelRect(view);
    // The list is longer than the view: row 4 starts inside it and ends below it.
    auto& row = Find("ScoreList/Content/Row4");
    const auto rowBox = PixelRect(row);
    ASSERT_LT(rowBox[1], viewport[3]);
    // The row must reach more than 10 pixels below the view; otherwise the strip checked below
    // would be clear even without clipping.
    ASSERT_GT(rowBox[3], viewport[3] + 10);
    // The frame behind the view, in its margin beside the list, gives the colour to expect.
    const Colour frame = game->Canvas().PixelAt(viewport[0] - 8, (viewport[1] + viewport[3]) / 2);
    // If the sample were felt, it would have missed the frame and the comparisons below would
    // prove nothing.
    ASSERT_FALSE(Near(frame, FELT));
    const auto frameColour = [frame](Colour c) { return Near(c, frame, 3); };
    // Below the view the frame shows, untouched by the row.
    const std::array<int, 4> below{viewport[0] + 4, viewport[3] + 1, viewport[2] - 4, viewport[3] + 10};
    // Same excluded edges as in Count, so equality means that every pixel of the strip has the
    // frame's colour.
    const int area = (below[2] - below[0]) * (below[3] - below[1]);
    EXPECT_EQ(Count(below, frameColour), area);
    // Just inside the view's bottom edge the row is drawn, so the clip is not empty.
    const std::array<int, 4> inside{viewport[0] + 30, viewport[3] - 6, viewport[2] - 30, viewport[3] - 1};
    // The opposite check: a row that was not drawn at all would leave the frame visible here.
    EXPECT_EQ(Count(inside, frameColour), 0);
}

TEST_F(TestScenePixels, ANinePatchPanelKeepsItsBorderThinWhenWide) {
    auto& panel = Find("InfoPanel/Background");
    const auto box = PixelRect(panel);
    // At half height the scan crosses the left stroke only, away from the corners and the top and
    // bottom edges.
    const int midY = (box[1] + box[3]) / 2;
    const auto dark = [](Colour c) { return c.r < 90 && c.g < 90 && c.b < 90; };
    int border = 0;
    for (int x = box[0]; x < box[0] + 40; ++x) border += dark(game->Canvas().PixelAt(x, midY)) ? 1 : 0;
    // The stroke is 6 units of a 40-unit border: 4 px at this size, however wide the panel.
    EXPECT_GE(border, 2);
    // Two pixels either side of the expected 4; a border stretched along with the panel would go
    // past 6.
    EXPECT_LE(border, 6);
}

TEST_F(TestScenePixels, AScriptedTapPressesTheButtonAndItsLabelChanges) {
    auto& button = Find(TestScene::OK_BUTTON);
    const auto box = PixelRect(button);
    ScriptStep tap;
    tap.kind = ScriptStep::Kind::Tap;
    // Made a float before halving, so edges adding up to 301 give 150.5, not 150.
    tap.x = static_cast<float>(box[0] + box[2]) / 2;
    tap.y = static_cast<float>(box[1] + box[3]) / 2;
    // No Render follows, because the test reads the label and the last sound, not pixels.
    game->Run(tap);
    auto* label = Find(TestScene::OK_LABEL).As<scene::Label>();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->Text(), "Appuyé !");
    EXPECT_EQ(context->Sound().LastClip(), "Button");
}

TEST_F(TestScenePixels, TheBackKeyHidesThePanelAndTheFeltShowsThrough) {
    auto& panel = Find(TestScene::INFO_PANEL);
    // Taken while the panel is still shown, since its place is needed after it has gone.
    const auto box = PixelRect(panel);
    ScriptStep back;
    back.kind = ScriptStep::Kind::Back;
    game->Run(back);
    ScriptStep wait;
    // The kind is left at its default, which has to be the wait for this step to let time pass.
    wait.amount = 0.5f;
    game->Run(wait);
    // Drawn anew after the wait, so the canvas no longer holds the frame with the panel.
    game->Render();
    EXPECT_TRUE(Near(game->Canvas().PixelAt((box[0] + box[2]) / 2, (box[1] + box[3]) / 2), FELT));
}

// Same fixture on the moving variant of the scene; only the name passed to Open differs.
class AnimatedTestScenePixels : public TestScenePixels {
protected:
    void SetUp() override { Open(TestScene::NAME); }
};

TEST_F(AnimatedTestScenePixels, TheTweenCarriesTheCardAndTheDrawingFollows) {
    auto& card = Find(TestScene::FLYING_CARD);
    const scene::Vec2 start = card.WorldPosition();
    // Colour and position are both noted before time passes, to be compared with the same spot
    // later.
    const Colour before = CentreColour(Find("FlyingCard/Face"));
    ScriptStep wait;
    wait.amount = 0.75f;
    game->Run(wait);
    game->Render();
    const scene::Vec2 later = card.WorldPosition();
    // Measured in interface units, not in window pixels.
    EXPECT_GT(later.x - start.x, 60) << "half way through its flight";
    EXPECT_NE(card.Rotation(), 0.0f);
    // The suit is a child of the card, so finding its dark colour at its new centre shows that
    // children move along.
    EXPECT_TRUE(Near(CentreColour(Find("FlyingCard/Suit")), Colour{25, 25, 30, 255}, 12))
        << "the card is drawn where it now is";
    const auto& screen = game->Session().Screen();
    const scene::Vec2 oldPixel = screen.UiToPixel(start);
    // The card's old colour here would mean that the earlier frame had not been cleared.
    EXPECT_FALSE(
        Near(game->Canvas().PixelAt(static_cast<int>(oldPixel.x), static_cast<int>(oldPixel.y)), before))
        << "and no longer where it was";
}

}  // namespace
}  // namespace zenarch::app
