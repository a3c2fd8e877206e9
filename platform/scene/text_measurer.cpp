/*
 * Sums a fixed advance per decoded code point and scales the total by the font size, so a width
 * depends on nothing but the text and that size.
 */
#include "platform/scene/text_measurer.h"

#include "platform/scene/scene_constants.h"
#include "platform/scene/utf8.h"

namespace zenarch::scene {
namespace {

float Advance(char32_t cp) {
    if (cp == U' ') return APPROX_SPACE_ADVANCE;
    // From the CJK radicals on, scripts are set full width.
    if (cp != kInvalidCodePoint && cp >= 0x2E80) return APPROX_WIDE_GLYPH_ADVANCE;
    // Ill-formed bytes get this width too, as the check above keeps kInvalidCodePoint out of the
    // wide range.
    return APPROX_GLYPH_ADVANCE;
}

}  // namespace

float ApproximateTextMeasurer::LineWidth(std::string_view utf8, float fontSize) const {
    float width = 0.0f;
    for (std::size_t pos = 0; pos < utf8.size();) width += Advance(NextCodePoint(utf8, pos));
    return width * fontSize;
}

float ApproximateTextMeasurer::LineHeight(float fontSize) const { return APPROX_LINE_HEIGHT * fontSize; }

}  // namespace zenarch::scene
