#include <gtest/gtest.h>

#include "platform/sdl/sdl_fixture.h"

namespace zenarch::sdl {
namespace {

using testing::Describe;
using testing::Near;

class PainterTest : public testing::OffscreenFixture {
protected:
    int CountPixels(int x0, int y0, int x1, int y1, bool (*pick)(Colour)) const {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) count += pick(canvas->PixelAt(x, y)) ? 1 : 0;
        return count;
    }
};

TEST_F(PainterTest, SpriteIsTintedAndStaysInsideItsBox) {
    Paint({Sprite("White", {100, 60, 80, 50}, RED)});
    EXPECT_TRUE(Near(canvas->PixelAt(140, 85), RED)) << Describe(canvas->PixelAt(140, 85));
    EXPECT_TRUE(Near(canvas->PixelAt(98, 85), BLACK));
    EXPECT_TRUE(Near(canvas->PixelAt(182, 85), BLACK));
    EXPECT_TRUE(Near(canvas->PixelAt(140, 112), BLACK));
}

TEST_F(PainterTest, OpacityBlendsWithWhatIsBelow) {
    Paint({Sprite("White", {0, 0, 320, 240}, Colour{255, 255, 255, 128})});
    const Colour mid = canvas->PixelAt(160, 120);
    EXPECT_NEAR(mid.r, 128, 3) << Describe(mid);
}

TEST_F(PainterTest, LaterItemsCoverEarlierOnes) {
    Paint({Sprite("White", {50, 50, 100, 100}, RED), Sprite("White", {75, 75, 50, 50}, WHITE)});
    EXPECT_TRUE(Near(canvas->PixelAt(100, 100), WHITE));
    EXPECT_TRUE(Near(canvas->PixelAt(60, 60), RED));
}

TEST_F(PainterTest, RotationTurnsTheBoxAboutItsCentre) {
    DrawItem bar = Sprite("White", {100, 115, 120, 10});  // a flat bar centred on (160, 120)
    bar.angle = 90;
    Paint({bar});
    EXPECT_TRUE(Near(canvas->PixelAt(160, 70), WHITE)) << "the bar now stands upright";
    EXPECT_TRUE(Near(canvas->PixelAt(110, 120), BLACK)) << "and no longer lies flat";
}

TEST_F(PainterTest, ClipKeepsEverythingInsideTheClipRectangle) {
    DrawItem item = Sprite("White", {40, 40, 200, 100}, WHITE);
    item.clipped = true;
    item.clip = ClipRect{100, 0, 60, 240};
    Paint({item});
    EXPECT_TRUE(Near(canvas->PixelAt(130, 90), WHITE));
    EXPECT_TRUE(Near(canvas->PixelAt(99, 90), BLACK));
    EXPECT_TRUE(Near(canvas->PixelAt(160, 90), BLACK));
    EXPECT_EQ(CountPixels(0, 0, 100, 240, [](Colour c) { return c.r > 10; }), 0);
    EXPECT_EQ(CountPixels(160, 0, 320, 240, [](Colour c) { return c.r > 10; }), 0);
}

TEST_F(PainterTest, NinePatchKeepsItsCornersWhenStretched) {
    // Button_9Patch has rounded corners of radius 20 within 24-unit borders. Stretched to a
    // wide box at one pixel per unit, the corner keeps its radius instead of growing.
    DrawItem item = Sprite("Button_9Patch", {10, 80, 300, 64});
    item.kind = DrawKind::NinePatch;
    item.patchScale = 1;
    Paint({item});
    EXPECT_TRUE(Near(canvas->PixelAt(160, 112), WHITE)) << "the middle is filled";
    EXPECT_TRUE(Near(canvas->PixelAt(40, 112), WHITE)) << "just past the left border, still filled";
    EXPECT_TRUE(Near(canvas->PixelAt(13, 83), BLACK)) << "the rounded corner stays outside";
    // A plain stretch would round the corner over a far wider span: 30 px in, the top edge
    // is drawn (the border's grey stroke), not empty.
    EXPECT_FALSE(Near(canvas->PixelAt(40, 82), BLACK)) << Describe(canvas->PixelAt(40, 82));
}

TEST_F(PainterTest, TextIsDrawnInItsColourInsideItsBox) {
    DrawItem text;
    text.kind = DrawKind::Text;
    text.key = "Zoé, à côté";
    text.box = {20, 100, 280, 40};
    text.fontPixels = 28;
    text.colour = WHITE;
    Paint({text});
    const auto bright = [](Colour c) { return c.r > 128; };
    EXPECT_GT(CountPixels(20, 100, 300, 140, bright), 200);
    EXPECT_EQ(CountPixels(0, 0, 320, 95, bright), 0);
    EXPECT_EQ(CountPixels(0, 145, 320, 240, bright), 0);
}

TEST_F(PainterTest, MissingSpriteDrawsNothing) {
    Paint({Sprite("NoSuchSprite", {0, 0, 320, 240}), Sprite("../etc/passwd", {0, 0, 320, 240})});
    EXPECT_TRUE(Near(canvas->PixelAt(160, 120), BLACK));
}

TEST_F(PainterTest, FillPaintsAPlainRectangle) {
    DrawItem fill;
    fill.kind = DrawKind::Fill;
    fill.box = {10, 10, 20, 20};
    fill.colour = RED;
    Paint({fill});
    EXPECT_TRUE(Near(canvas->PixelAt(20, 20), RED));
    EXPECT_TRUE(Near(canvas->PixelAt(35, 20), BLACK));
}

}  // namespace
}  // namespace zenarch::sdl

namespace zenarch::sdl {
namespace {

class TurnedSpriteTest : public testing::OffscreenFixture {};

TEST_F(TurnedSpriteTest, TurnedRasterAndRendererTurnAgree) {
    // The same turned card drawn from a turned raster and, when the budget is spent, by the
    // renderer turning a straight texture: both put the card in the same place.
    DrawItem card = Sprite("CardBackground", {110, 50, 100, 140}, RED);
    card.angle = 30;
    Paint({card});
    // (220, 100) lies beyond the straight card's right edge but inside the turned one;
    // (115, 60) inside the straight card's top left corner but outside the turned one.
    const Colour fromRaster[] = {canvas->PixelAt(160, 120), canvas->PixelAt(220, 100),
                                 canvas->PixelAt(115, 60)};

    MakeCanvas(320, 240);
    DrawItem straight = card;
    straight.angle = 0;
    Paint({straight});  // makes the straight texture
    painter->Textures().SetRasterBudget(0);
    Paint({card});
    EXPECT_EQ(painter->Textures().RasterisedThisFrame(), 0) << "no budget: the straight texture stands in";
    const Colour fromRenderer[] = {canvas->PixelAt(160, 120), canvas->PixelAt(220, 100),
                                   canvas->PixelAt(115, 60)};
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Near(fromRaster[i], fromRenderer[i], 24))
            << i << Describe(fromRaster[i]) << Describe(fromRenderer[i]);
    EXPECT_TRUE(Near(fromRaster[0], RED, 24)) << "the centre is the card";
    EXPECT_TRUE(Near(fromRaster[1], RED, 24))
        << "turned clockwise, its right side swung out below the corner";
    EXPECT_TRUE(Near(fromRaster[2], BLACK, 24)) << "and its top left corner moved away";
}

TEST(TextureCacheAngles, QuantiseToHalfDegreesInOneTurn) {
    EXPECT_EQ(TextureCache::QuantiseAngle(0), 0);
    EXPECT_EQ(TextureCache::QuantiseAngle(24), 48);
    EXPECT_EQ(TextureCache::QuantiseAngle(-24), 720 - 48);
    EXPECT_EQ(TextureCache::QuantiseAngle(360.2f), 0);
    EXPECT_EQ(TextureCache::QuantiseAngle(std::numeric_limits<float>::quiet_NaN()), 0);
}

}  // namespace
}  // namespace zenarch::sdl
