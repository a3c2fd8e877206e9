/*
 * Answers width and height queries from one font opened at construction, scaling figures taken at
 * REFERENCE_PIXELS. If that font did not open, both queries go to m_fallback instead.
 */
#include "platform/sdl/sdl_text_measurer.h"

#include <string>

#include "platform/sdl/text_cache.h"

namespace zenarch::sdl {

SdlTextMeasurer::SdlTextMeasurer(const FontFiles& files)
    : m_font(TTF_OpenFont(files.regular.c_str(), REFERENCE_PIXELS)) {
    if (!m_font) return;
    TTF_SetFontHinting(m_font.get(), TTF_HINTING_NONE);
    m_lineSkip = static_cast<float>(TTF_FontLineSkip(m_font.get()));
}

float SdlTextMeasurer::LineWidth(std::string_view utf8, float fontSize) const {
    if (!m_font) return m_fallback.LineWidth(utf8, fontSize);
    if (utf8.empty() || fontSize <= 0) return 0;
    // TTF_SizeUTF8 wants a terminated string; texts past the drawing limit are cut alike.
    const std::string text = ClipUtf8(std::string(utf8), MAX_TEXT_BYTES);
    int width = 0, height = 0;
    if (TTF_SizeUTF8(m_font.get(), text.c_str(), &width, &height) != 0)
        return m_fallback.LineWidth(utf8, fontSize);
    // A text 250 wide at the 100-pixel reference comes out as 250 * 16 / 100 = 40 at size 16; the
    // cast keeps the fraction.
    return static_cast<float>(width) * fontSize / REFERENCE_PIXELS;
}

float SdlTextMeasurer::LineHeight(float fontSize) const {
    if (!m_font) return m_fallback.LineHeight(fontSize);
    return m_lineSkip * fontSize / REFERENCE_PIXELS;
}

}  // namespace zenarch::sdl
