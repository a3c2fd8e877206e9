#pragma once

#include <string_view>

namespace zenarch::scene {

// Font metrics as layouts need them. The SDL backend supplies one backed by the real font;
// headless runs and tests use ApproximateTextMeasurer, so that their layouts are the same
// on every machine.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Width of one line (no line breaks) of UTF-8 text at a font size, in UI units.
    virtual float LineWidth(std::string_view utf8, float fontSize) const = 0;
    // Distance from one line to the next at a font size, in UI units.
    virtual float LineHeight(float fontSize) const = 0;
};

// Fixed advances per code point (see scene_constants.h): deterministic and cheap.
class ApproximateTextMeasurer final : public TextMeasurer {
public:
    float LineWidth(std::string_view utf8, float fontSize) const override;
    float LineHeight(float fontSize) const override;
};

}  // namespace zenarch::scene
