#include "platform/sdl/window_placement.h"

#include <gtest/gtest.h>

#include "platform/preferences_store.h"

namespace zenarch::sdl {
namespace {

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

TEST(WindowPlacement, FirstStartIs1280By720Centred) {
    const auto fitted = FitPlacement(LoadPlacement(PreferencesStore()), ONE_FULL_HD);
    EXPECT_EQ(fitted.width, 1280);
    EXPECT_EQ(fitted.height, 720);
    EXPECT_FALSE(fitted.hasPosition);
}

TEST(WindowPlacement, FirstStartOnASmallScreenKeepsTheAspectAndFits) {
    const auto fitted = FitPlacement(WindowPlacement{}, {{0, 0, 1024, 740}});
    EXPECT_LE(fitted.width, 1024);
    EXPECT_NEAR(static_cast<double>(fitted.width) / fitted.height, 16.0 / 9.0, 0.01);
}

TEST(WindowPlacement, FitsWhatWasStored) {
    struct Case {
        const char* what;
        WindowPlacement stored;
        bool keepsPosition;
        int width, height;
    };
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
    const auto fitted = FitPlacement({2500, 100, 1000, 600, true, false}, two);
    EXPECT_TRUE(fitted.hasPosition);
    EXPECT_EQ(fitted.x, 2500);
}

TEST(WindowPlacement, ReadsTheMaximisedFlagOnlyWhenItIsOne) {
    PreferencesStore store;
    store.SetInt(WindowPlacementKeys::MAXIMISED, 2);
    EXPECT_FALSE(LoadPlacement(store).maximised);
    store.SetString(WindowPlacementKeys::WIDTH, "wide");
    EXPECT_EQ(LoadPlacement(store).width, WindowPlacement::DEFAULT_WIDTH)
        << "a value of the wrong kind is not used";
}

}  // namespace
}  // namespace zenarch::sdl
