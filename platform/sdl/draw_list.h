#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdl/draw_colour.h"
#include "platform/sdl/svg_document.h"
#include "platform/sdl/text_cache.h"

namespace zenarch::sdl {

// What one frame draws, in window pixels, in drawing order. The scene renderer makes it
// from the scene graph; the painter draws it. Keeping the two apart lets the frame loop
// compare a frame with the one before: an unchanged list needs no drawing at all.

struct PixelRect {
    float x = 0, y = 0, w = 0, h = 0;  // top-left corner, y down
    bool operator==(const PixelRect&) const = default;
};

struct ClipRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const ClipRect&) const = default;
};

enum class VerticalAlign : unsigned char { Top, Middle, Bottom };

enum class DrawKind : unsigned char {
    Sprite,     // an SVG sprite stretched over the box
    NinePatch,  // an SVG sprite whose borders keep their size (scaled by patchScale)
    Text,       // a string laid inside the box
    Fill,       // a plain rectangle (never rotated)
};

struct DrawItem {
    DrawKind kind = DrawKind::Sprite;
    std::string key;  // the sprite's name, or the text (UTF-8)
    PixelRect box;
    float angle = 0;                    // degrees, clockwise on screen, about the box's centre
    Colour colour;                      // tint and opacity
    bool flipX = false, flipY = false;  // mirrored sprites
    // Nine-patch: the sprite is rasterised at patchScale pixels per natural unit; the fixed
    // parts of the picture are sourceBorders (natural units; zero: the sprite's own) and are
    // drawn destBorders wide (pixels; zero: sourceBorders × patchScale).
    float patchScale = 1;
    NinePatchBorders sourceBorders;
    NinePatchBorders destBorders;
    // Text only.
    int fontPixels = 0;
    TextAlign align = TextAlign::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    // Scroll views clip their content to their own rectangle.
    bool clipped = false;
    ClipRect clip;

    bool operator==(const DrawItem&) const = default;
};

using DrawList = std::vector<DrawItem>;

}  // namespace zenarch::sdl
