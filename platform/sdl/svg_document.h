#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zenarch::sdl {

// Nine-patch borders of a sprite, in the sprite's natural units: the parts of each edge
// that keep their size while the middle stretches.
struct NinePatchBorders {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const NinePatchBorders&) const = default;
};

// The text of one SVG sprite and what the renderer needs to know about it before
// rasterising: its natural size (one SVG unit is one UI unit) and, for nine-patch
// sprites, the border widths given by the root's `data-nine-patch="left top right bottom"`.
class SvgDocument {
public:
    // Absent when the text has no <svg> root or no usable size.
    static std::optional<SvgDocument> Parse(std::string text);

    float Width() const { return m_width; }
    float Height() const { return m_height; }
    const std::optional<NinePatchBorders>& Borders() const { return m_borders; }
    const std::string& Text() const { return m_text; }

    // The same drawing with its root sized to exactly `width` × `height` pixels and its
    // aspect free, so that the rasteriser fills that box whatever the natural aspect.
    std::string SizedText(int width, int height) const;

    // The drawing sized to width × height and turned by `degrees` (clockwise on screen)
    // about its centre, on a canvas that just holds the turned box; that canvas's size is
    // returned in `canvasWidth`, `canvasHeight`. Paint set on the root element itself is
    // not carried over: sprites put their paint on their shapes.
    std::string RotatedText(int width, int height, float degrees, int* canvasWidth, int* canvasHeight) const;

private:
    std::string m_text;
    std::size_t m_rootBegin = 0;  // offset of "<svg"
    std::size_t m_rootEnd = 0;    // offset of the root tag's closing '>'
    float m_width = 0, m_height = 0;
    std::size_t m_contentEnd = 0;  // offset of the root's closing "</svg>", or of its '/>'
    std::string m_viewBox;         // as written, or made from the natural size
    float m_box[4] = {0, 0, 0, 0};
    std::optional<NinePatchBorders> m_borders;
};

// The value of attribute `name` inside one start tag, or absent. Attribute values are
// quoted with ' or "; a name only matches whole (`width` does not match `stroke-width`).
std::optional<std::string_view> AttributeOf(std::string_view tag, std::string_view name);

// A length such as "120", "120.5" or "120px". Absent for other units or junk.
std::optional<float> ParseLength(std::string_view text);

}  // namespace zenarch::sdl
