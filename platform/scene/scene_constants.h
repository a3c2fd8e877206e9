#pragma once

namespace zenarch::scene {

// Values the toolkit chooses for itself, named once.

// The virtual screen is this many UI units high whatever the window; its width follows the
// window's aspect.
inline constexpr float UI_SCREEN_HEIGHT = 1080.0f;
// The window a headless run pretends to have until told otherwise (a 16:9 screen at 1:1).
inline constexpr int DEFAULT_WINDOW_WIDTH = 1920;
inline constexpr int DEFAULT_WINDOW_HEIGHT = 1080;

// A label's font size until a script sets one, in UI units.
inline constexpr float DEFAULT_FONT_SIZE = 40.0f;

// Headless font metrics: average advance of a glyph and of a space, and the distance
// between lines, as fractions of the font size. Close enough to DejaVu Sans that layouts
// made headless look right on screen; exact values are the SDL backend's business.
inline constexpr float APPROX_GLYPH_ADVANCE = 0.55f;
inline constexpr float APPROX_SPACE_ADVANCE = 0.32f;
inline constexpr float APPROX_WIDE_GLYPH_ADVANCE = 1.0f;  // CJK and other full-width scripts
inline constexpr float APPROX_LINE_HEIGHT = 1.2f;

// How far one notch of the mouse wheel scrolls a scroll view, in UI units.
inline constexpr float WHEEL_SCROLL_STEP = 80.0f;

}  // namespace zenarch::scene
