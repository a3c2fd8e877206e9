#pragma once

#include "platform/scene/text_measurer.h"
#include "platform/sdl/font_locator.h"
#include "platform/sdl/sdl_handles.h"

namespace zenarch::sdl {

// Real DejaVu Sans metrics for the scene's label layouts. Widths are measured once at a
// reference size without hinting and scaled, so that a layout in UI units is the same at
// every window size; the drawn text, hinted at its pixel size, differs by a pixel or so.
class SdlTextMeasurer final : public scene::TextMeasurer {
public:
    static constexpr int REFERENCE_PIXELS = 100;

    // Needs SDL_ttf started. Falls back to the approximate metrics if the font cannot be
    // opened (it was found a moment before, so that is a broken file).
    explicit SdlTextMeasurer(const FontFiles& files);

    float LineWidth(std::string_view utf8, float fontSize) const override;
    float LineHeight(float fontSize) const override;
    bool HasFont() const { return m_font != nullptr; }

private:
    FontPtr m_font;
    float m_lineSkip = 0;
    scene::ApproximateTextMeasurer m_fallback;
};

}  // namespace zenarch::sdl
