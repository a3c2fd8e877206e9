#pragma once

#include <vector>

namespace zenarch {
class PreferencesStore;
}

namespace zenarch::sdl {

// The window's size and place on the desktop, kept in the preferences store so that the
// window opens again where it was closed. The size is the windowed one even when the
// window was closed maximised or full screen, so that leaving those states restores it.
struct WindowPlacement {
    static constexpr int DEFAULT_WIDTH = 1280;
    static constexpr int DEFAULT_HEIGHT = 720;
    static constexpr int MIN_WIDTH = 640;
    static constexpr int MIN_HEIGHT = 360;

    int x = 0, y = 0;
    int width = DEFAULT_WIDTH, height = DEFAULT_HEIGHT;
    bool hasPosition = false;  // false: centred on the first display
    bool maximised = false;

    bool operator==(const WindowPlacement&) const = default;
};

struct DisplayArea {
    int x = 0, y = 0, width = 0, height = 0;
};

// Preference keys of the window.
struct WindowPlacementKeys {
    static constexpr const char* X = "WindowX";
    static constexpr const char* Y = "WindowY";
    static constexpr const char* WIDTH = "WindowWidth";
    static constexpr const char* HEIGHT = "WindowHeight";
    static constexpr const char* MAXIMISED = "WindowMaximized";
};

WindowPlacement LoadPlacement(const PreferencesStore& store);
void SavePlacement(PreferencesStore& store, const WindowPlacement& placement);

// The stored placement made safe for today's desktop: a size between the minimum and the
// largest display, a position that leaves the title bar on a display (a monitor that was
// unplugged, a smaller screen), centred otherwise. The first start, with nothing stored,
// gets 1280×720 or the largest 16:9 size that fits the display.
WindowPlacement FitPlacement(const WindowPlacement& stored, const std::vector<DisplayArea>& displays);

}  // namespace zenarch::sdl
