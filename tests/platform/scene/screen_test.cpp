/*
 * Checks the conversion between window pixels and the virtual screen, whose height is fixed at
 * 1080 units. Screen works without an app here: a test sets the window size and reads the results.
 * The UI origin is the middle of the screen with y upwards, while pixels start at the top left
 * with y downwards.
 */
#include <gtest/gtest.h>

#include "platform/scene/screen.h"

namespace zenarch::scene {
namespace {

struct WindowCase {
    int width, height;
    float uiWidth, adjustment;
};

class SceneScreen : public ::testing::TestWithParam<WindowCase> {};

TEST_P(SceneScreen, IsAlways1080UnitsHighAndAsWideAsTheAspect) {
    Screen screen;
    screen.SetWindowPixels(GetParam().width, GetParam().height);
    EXPECT_FLOAT_EQ(screen.Height(), 1080.0f);
    EXPECT_FLOAT_EQ(screen.Width(), GetParam().uiWidth);
    EXPECT_FLOAT_EQ(screen.PixelSizeAdjustment(), GetParam().adjustment);
}

// The adjustment is 1080 / height and the width is the pixel width times that: 800 by 600 gives
// 1.8 and 1440.
INSTANTIATE_TEST_SUITE_P(Windows, SceneScreen,
                         ::testing::Values(WindowCase{1920, 1080, 1920, 1}, WindowCase{1280, 720, 1920, 1.5f},
                                           WindowCase{1080, 2160, 540, 0.5f},
                                           WindowCase{800, 600, 1440, 1.8f}));

TEST(SceneScreenPoints, PixelsAndUnitsConvertBothWays) {
    Screen screen;
    screen.SetWindowPixels(1280, 720);
    EXPECT_EQ(screen.PixelToUi({640, 360}), (Vec2{0, 0}));
    EXPECT_EQ(screen.PixelToUi({0, 0}), (Vec2{-960, 540}));  // top-left corner
    EXPECT_EQ(screen.PixelToUi({1280, 720}), (Vec2{960, -540}));
    EXPECT_EQ(screen.UiToPixel({-960, 540}), (Vec2{0, 0}));
    // A delta is scaled by 1.5 and flipped in y, but not moved to the origin as a point is.
    EXPECT_EQ(screen.PixelDeltaToUi({10, 10}), (Vec2{15, -15}));
    EXPECT_EQ(screen.Bounds(), (Rect{-960, -540, 1920, 1080}));
}

TEST(SceneScreenPoints, AMinimisedWindowKeepsTheLastSize) {
    Screen screen;
    screen.SetWindowPixels(1280, 720);
    // A height of 0 would be a divisor in the scale, so this size is ignored as a whole.
    screen.SetWindowPixels(0, 0);
    EXPECT_EQ(screen.WindowHeightPixels(), 720);
    EXPECT_FLOAT_EQ(screen.Width(), 1920.0f);
}

}  // namespace
}  // namespace zenarch::scene
