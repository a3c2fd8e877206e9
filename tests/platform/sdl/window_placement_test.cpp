/*
 * Checks that a window placement survives a round trip through the preferences store and is then
 * fitted to the displays present. LoadPlacement turns missing or unusable values into defaults,
 * and FitPlacement limits the size and drops a position that is not on a display. A result with
 * hasPosition false leaves the window to be centred. The displays are passed in as plain
 * rectangles, so no real monitor is involved.
 */
#include "platform/sdl/window_placement.h"

#include <gtest/gtest.h>

#include "platform/preferences_store.h"

namespace zenarch::sdl {
namespace {

// Each area is x, y, width and height.
const std::vector<DisplayArea> ONE_FULL_HD = {{0, 0, 1920, 1050}};

TEST(WindowPlacement, SurvivesTheStoreUnchanged) {
    PreferencesStore store;
    WindowPlacement placement;
    placement.x = 100, placement.y = 80, placement.width = 1000, placement.height = 700;
    placement.hasPosition = true;
    placement.maximised = true;
    SavePlacement(store, placement);
    EXPECT_EQ(LoadPlacement(store), placement);
    EXPECT_EQ(store.GetInt(WindowPlacementKeys::MAXIMISED), 1);
}

// Stored values at the integers' limits (a damaged store) give a window on the desktop.
TEST(WindowPlacement, StoredValuesAtTheIntegerLimitsGiveAWindowOnTheDesktop) {
    // The minimum is written as a subtraction because 2147483648 does not fit a 32-bit int, and
    // the minus sign is not part of the literal.
    constexpr int kMax = 2147483647, kMin = -2147483647 - 1;
    // Plain int sums overflow on these values: a left edge of kMax - 10 plus a width of 1000
    // passes the limit, which is undefined behaviour.
    const std::vector<WindowPlacement> stored{
        {kMax, kMax, 1000, 700, true, false}, {kMax - 10, 100, 1000, 700, true, false},
        {kMin, kMin, 1000, 700, true, false}, {100, 100, kMax, kMax, true, false},
        {-kMax, 5, kMin, kMin, true, false},
    };
    for (const auto& s : stored) {
        PreferencesStore store;
        SavePlacement(store, s);
        const auto fitted = FitPlacement(LoadPlacement(store), ONE_FULL_HD);
        EXPECT_GE(fitted.width, WindowPlacement::MIN_WIDTH) << s.x << "," << s.y;
        EXPECT_LE(fitted.width, 1920) << s.x << "," << s.y;
        EXPECT_LE(fitted.height, 1050) << s.x << "," << s.y;
        // Dropping the position is an acceptable outcome; if it is kept, the top-left corner must
        // lie on the display.
        if (fitted.hasPosition) {
            EXPECT_GE(fitted.x, 0);
            EXPECT_LT(fitted.x, 1920);
            EXPECT_GE(fitted.y, 0);
            EXPECT_LT(fitted.y, 1050);
        }
    }
}

TEST(WindowPlacement, FirstStartIs1280By720Centred) {
    const auto fitted = FitPlacement(LoadPlacement(PreferencesStore()), ONE_FULL_HD);
    EXPECT_EQ(fitted.width, 1280);
    EXPECT_EQ(fitted.height, 720);
    EXPECT_FALSE(fitted.hasPosition);
}

TEST(WindowPlacement, FirstStartOnASmallScreenKeepsTheAspectAndFits) {
    const auto fitted = FitPlacement(WindowPlacement{}, {{0, 0, 1024, 740}});
    EXPECT_LE(fitted.width, 1024);
    // At 16:9 the full width of 1024 gives a height of 576, below 740, so width is the limit that
    // counts. The cast avoids an integer division, which would give 1.
    EXPECT_NEAR(static_cast<double>(fitted.width) / fitted.height, 16.0 / 9.0, 0.01);
}

TEST(WindowPlacement, FitsWhatWasStored) {
    struct Case {
        const char* what;
        WindowPlacement stored;
        bool keepsPosition;
        int width, height;
    };
    // Size and position are judged separately: a window at x = 2500 is beyond the 1920 px display
    // and loses its position but keeps its 1000 × 600. An oversized one at the origin keeps its
    // position and is cut to the display.
    const Case cases[] = {
        {"on screen", {100, 100, 1000, 600, true, false}, true, 1000, 600},
        {"tiny",
         {100, 100, 10, 10, true, false},
         true,
         WindowPlacement::MIN_WIDTH,
         WindowPlacement::MIN_HEIGHT},
        {"larger than the display", {0, 0, 5000, 3000, true, false}, true, 1920, 1050},
        {"on an unplugged monitor", {2500, 100, 1000, 600, true, false}, false, 1000, 600},
        {"title bar above the screen", {100, -30, 1000, 600, true, false}, false, 1000, 600},
        {"no position stored", {0, 0, 900, 500, false, false}, false, 900, 500},
    };
    for (const auto& c : cases) {
        const auto fitted = FitPlacement(c.stored, ONE_FULL_HD);
        EXPECT_EQ(fitted.hasPosition, c.keepsPosition) << c.what;
        EXPECT_EQ(fitted.width, c.width) << c.what;
        EXPECT_EQ(fitted.height, c.height) << c.what;
    }
}

TEST(WindowPlacement, PositionOnASecondMonitorIsKept) {
    const std::vector<DisplayArea> two = {{0, 0, 1920, 1050}, {1920, 0, 2560, 1410}};
    // The same placement loses its position when there is one display; here x = 2500 falls within
    // the second, which spans 1920 to 4480.
    const auto fitted = FitPlacement({2500, 100, 1000, 600, true, false}, two);
    EXPECT_TRUE(fitted.hasPosition);
    EXPECT_EQ(fitted.x, 2500);
}

TEST(WindowPlacement, ReadsTheMaximisedFlagOnlyWhenItIsOne) {
    PreferencesStore store;
    store.SetInt(WindowPlacementKeys::MAXIMISED, 2);
    EXPECT_FALSE(LoadPlacement(store).maximised);
    // The key normally holds an integer, so a string under it must lead to the default width.
    store.SetString(WindowPlacementKeys::WIDTH, "wide");
    EXPECT_EQ(LoadPlacement(store).width, WindowPlacement::DEFAULT_WIDTH)
        << "a value of the wrong kind is not used";
}

}  // namespace
}  // namespace zenarch::sdl
