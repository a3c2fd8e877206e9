#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/text_measurer.h"

namespace zenarch::scene {

// Text broken into the lines that are drawn. Measuring and drawing share this one result,
// so a renderer never wraps differently from the layout that sized the label.
struct TextLayout {
    std::vector<std::string> lines;
    std::vector<float> lineWidths;
    float width = 0.0f;   // the widest line
    float height = 0.0f;  // lines × line height
    float lineHeight = 0.0f;
};

// Breaks at '\n', and with a wrap width above 0 also between words (greedily; a word wider
// than the wrap width is broken between code points, at least one per line).
TextLayout LayOutText(const TextMeasurer& measurer, std::string_view utf8, float fontSize, float wrapWidth);

}  // namespace zenarch::scene
