/*
 * Converts between window pixels and centred UI units by shifting the origin, flipping y and
 * scaling.
 */
#include "platform/scene/screen.h"

namespace zenarch::scene {

void Screen::SetWindowPixels(int width, int height) {
    // A zero height would make PixelSizeAdjustment divide by zero.
    if (width <= 0 || height <= 0) return;
    m_widthPixels = width;
    m_heightPixels = height;
}

// In a 1280x720 window k is 1.5, so pixel (0, 0) becomes (-960, 540).
Vec2 Screen::PixelToUi(Vec2 pixel) const {
    const float k = PixelSizeAdjustment();
    return {(pixel.x - static_cast<float>(m_widthPixels) / 2) * k,
            (static_cast<float>(m_heightPixels) / 2 - pixel.y) * k};
}

Vec2 Screen::UiToPixel(Vec2 ui) const {
    const float k = PixelSizeAdjustment();
    return {ui.x / k + static_cast<float>(m_widthPixels) / 2,
            static_cast<float>(m_heightPixels) / 2 - ui.y / k};
}

Vec2 Screen::PixelDeltaToUi(Vec2 delta) const {
    const float k = PixelSizeAdjustment();
    return {delta.x * k, -delta.y * k};
}

}  // namespace zenarch::scene
