#pragma once

#include "platform/scene/geometry.h"
#include "platform/scene/scene_constants.h"

namespace zenarch::scene {

// The virtual screen the UI is laid out on: 1080 units high, as wide as the window's aspect
// makes it, origin at the centre, y up. Window pixels have their origin at the top-left
// corner and y down; the conversions below go between the two.
class Screen {
public:
    // Sizes of 0 or less are ignored (a minimised window reports them), keeping the last.
    void SetWindowPixels(int width, int height);
    int WindowWidthPixels() const { return m_widthPixels; }
    int WindowHeightPixels() const { return m_heightPixels; }

    float Height() const { return UI_SCREEN_HEIGHT; }
    float Width() const { return static_cast<float>(m_widthPixels) * PixelSizeAdjustment(); }
    // UI units per window pixel: 1080 / window height in pixels.
    float PixelSizeAdjustment() const { return UI_SCREEN_HEIGHT / static_cast<float>(m_heightPixels); }
    // The whole screen in UI units.
    Rect Bounds() const { return Rect{-Width() / 2, -Height() / 2, Width(), Height()}; }

    Vec2 PixelToUi(Vec2 pixel) const;
    Vec2 UiToPixel(Vec2 ui) const;
    // A pointer movement (pixels, y down) as a movement in UI units (y up).
    Vec2 PixelDeltaToUi(Vec2 delta) const;

private:
    int m_widthPixels = DEFAULT_WINDOW_WIDTH;
    int m_heightPixels = DEFAULT_WINDOW_HEIGHT;
};

}  // namespace zenarch::scene
