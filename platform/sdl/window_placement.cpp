/*
 * Keeps the window's size, position and maximised flag in the preferences store and adapts them to
 * the displays present. LoadPlacement only limits the numbers it reads; whether they suit the
 * desktop is decided in FitPlacement. A position is all or nothing: x and y are loaded, saved and
 * dropped together, and hasPosition tells whether they count.
 */
#include "platform/sdl/window_placement.h"

#include <algorithm>

#include "platform/preferences_store.h"

namespace zenarch::sdl {
namespace {

// The part of the window that must stay on a display so that the player can drag it.
constexpr int GRIP_WIDTH = 120;
constexpr int GRIP_HEIGHT = 40;

// Desktops are far smaller than this; a stored value beyond it is damage, and keeping
// to it leaves room for the sums below.
constexpr int STORED_LIMIT = 1 << 20;

// One display must hold the whole grip, measured from the window's top-left corner: at x 1850 on a
// display spanning 0 to 1920 it would end at 1970, so the test fails. The sums are widened so that
// they cannot overflow int.
bool GripOnDisplay(const WindowPlacement& p, const DisplayArea& d) {
    const long long gripRight = static_cast<long long>(p.x) + std::min(p.width, GRIP_WIDTH);
    const long long gripBottom = static_cast<long long>(p.y) + GRIP_HEIGHT;
    return p.x >= d.x && p.y >= d.y && gripRight <= static_cast<long long>(d.x) + d.width &&
           gripBottom <= static_cast<long long>(d.y) + d.height;
}

int Stored(int value) { return std::clamp(value, -STORED_LIMIT, STORED_LIMIT); }

}  // namespace

WindowPlacement LoadPlacement(const PreferencesStore& store) {
    WindowPlacement placement;
    const auto width = store.GetInt(WindowPlacementKeys::WIDTH);
    const auto height = store.GetInt(WindowPlacementKeys::HEIGHT);
    // A width stored without a height, or the reverse, is ignored and both defaults stay.
    if (width && height) placement.width = Stored(*width), placement.height = Stored(*height);
    const auto x = store.GetInt(WindowPlacementKeys::X);
    const auto y = store.GetInt(WindowPlacementKeys::Y);
    if (x && y) placement.x = Stored(*x), placement.y = Stored(*y), placement.hasPosition = true;
    placement.maximised = store.GetInt(WindowPlacementKeys::MAXIMISED, 0) == 1;
    return placement;
}

void SavePlacement(PreferencesStore& store, const WindowPlacement& placement) {
    store.SetInt(WindowPlacementKeys::WIDTH, placement.width);
    store.SetInt(WindowPlacementKeys::HEIGHT, placement.height);
    if (placement.hasPosition) {
        store.SetInt(WindowPlacementKeys::X, placement.x);
        store.SetInt(WindowPlacementKeys::Y, placement.y);
    } else {
        // Keys left from an earlier save would make LoadPlacement bring the old position back.
        store.DeleteKey(WindowPlacementKeys::X);
        store.DeleteKey(WindowPlacementKeys::Y);
    }
    store.SetInt(WindowPlacementKeys::MAXIMISED, placement.maximised ? 1 : 0);
}

WindowPlacement FitPlacement(const WindowPlacement& stored, const std::vector<DisplayArea>& displays) {
    WindowPlacement fitted = stored;
    int maxWidth = 0, maxHeight = 0;
    for (const auto& d : displays)
        maxWidth = std::max(maxWidth, d.width), maxHeight = std::max(maxHeight, d.height);
    if (maxWidth <= 0 || maxHeight <= 0) maxWidth = 1 << 14, maxHeight = 1 << 14;  // unknown: trust the store
    const bool firstStart = stored == WindowPlacement{};
    if (firstStart && (fitted.width > maxWidth || fitted.height > maxHeight)) {
        // On a 1024×768 display the smaller ratio is 0.8, times 0.9 is 0.72, so 1280×720 becomes
        // 921×518.
        const double shrink = std::min(static_cast<double>(maxWidth) / fitted.width,
                                       static_cast<double>(maxHeight) / fitted.height) *
                              0.9;
        fitted.width = static_cast<int>(fitted.width * shrink);
        fitted.height = static_cast<int>(fitted.height * shrink);
    }
    // std::clamp needs its upper bound at or above the lower one, hence the inner max on a display
    // below the minimum size.
    fitted.width =
        std::clamp(fitted.width, WindowPlacement::MIN_WIDTH, std::max(WindowPlacement::MIN_WIDTH, maxWidth));
    fitted.height = std::clamp(fitted.height, WindowPlacement::MIN_HEIGHT,
                               std::max(WindowPlacement::MIN_HEIGHT, maxHeight));
    if (fitted.hasPosition) {
        // With no displays listed this is false, so the position is dropped while the size stays.
        const bool visible = std::any_of(displays.begin(), displays.end(),
                                         [&](const DisplayArea& d) { return GripOnDisplay(fitted, d); });
        if (!visible) fitted.hasPosition = false, fitted.x = 0, fitted.y = 0;
    }
    return fitted;
}

}  // namespace zenarch::sdl
