#pragma once

#include <algorithm>

namespace zenarch::scene {

// A point or an extent in UI units (y up).
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend constexpr bool operator==(Vec2 a, Vec2 b) = default;
};

// Component-wise product, as scales compose.
constexpr Vec2 Hadamard(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

// An axis-aligned rectangle; (x, y) is its bottom-left corner because y goes up.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr float Left() const { return x; }
    constexpr float Right() const { return x + width; }
    constexpr float Bottom() const { return y; }
    constexpr float Top() const { return y + height; }
    constexpr Vec2 Centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool IsEmpty() const { return width <= 0.0f || height <= 0.0f; }
    // Edges count as inside, so that a tap on the seam between two touching buttons
    // still lands on one of them (the top-most).
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= Right() && p.y >= y && p.y <= Top(); }

    static constexpr Rect FromEdges(float left, float bottom, float right, float top) {
        return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
    }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// The overlap of two rectangles; empty (zero size) when they do not meet.
constexpr Rect Intersect(const Rect& a, const Rect& b) {
    return Rect::FromEdges(std::max(a.Left(), b.Left()), std::max(a.Bottom(), b.Bottom()),
                           std::min(a.Right(), b.Right()), std::min(a.Top(), b.Top()));
}

// An RGBA colour, each channel from 0 to 1. Alpha multiplies with the element's world alpha.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    friend constexpr bool operator==(const Color&, const Color&) = default;
};

// Distances inward from each edge, for nine-patch borders.
struct Insets {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    friend constexpr bool operator==(const Insets&, const Insets&) = default;
};

}  // namespace zenarch::scene
