/*
 * Maps points between an element's local space and world space, and chains such mappings from
 * parent to child. Apply scales, then rotates, then translates, and Unapply undoes these steps in
 * reverse. Compose and Bounds are built on Apply, so a change to its order must be matched in
 * Unapply alone.
 */
#include "platform/scene/world_transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zenarch::scene {
namespace {

Vec2 Rotate(Vec2 p, float degrees) {
    if (degrees == 0.0f) return p;  // keeps unrotated trees free of rounding
    const double radians = degrees * std::numbers::pi / 180.0;
    const double c = std::cos(radians), s = std::sin(radians);
    return {static_cast<float>(p.x * c - p.y * s), static_cast<float>(p.x * s + p.y * c)};
}

// A collapsed axis has no inverse; 0 keeps infinity and NaN out of the result.
float SafeInverse(float v) { return v == 0.0f ? 0.0f : 1.0f / v; }

}  // namespace

// With scale (2, 1), rotation 90 and position (10, 0), the local point (1, 0) becomes (2, 0), then
// (0, 2), then (10, 2).
Vec2 WorldTransform::Apply(Vec2 local) const { return position + Rotate(Hadamard(local, scale), rotation); }

Vec2 WorldTransform::Unapply(Vec2 world) const {
    const Vec2 unrotated = Rotate(world - position, -rotation);
    return {unrotated.x * SafeInverse(scale.x), unrotated.y * SafeInverse(scale.y)};
}

// The summed rotation is not wrapped, so it can pass 360 degrees.
WorldTransform WorldTransform::Compose(Vec2 localPosition, Vec2 localScale, float localRotation,
                                       float localAlpha) const {
    return WorldTransform{Apply(localPosition), Hadamard(scale, localScale), rotation + localRotation,
                          alpha * localAlpha};
}

Rect WorldTransform::Bounds(const Rect& local) const {
    // All four corners are mapped because a rotation or a negative scale can make any of them the
    // outermost.
    const Vec2 corners[4] = {Apply({local.Left(), local.Bottom()}), Apply({local.Right(), local.Bottom()}),
                             Apply({local.Left(), local.Top()}), Apply({local.Right(), local.Top()})};
    float left = corners[0].x, right = corners[0].x, bottom = corners[0].y, top = corners[0].y;
    for (const Vec2& c : corners) {
        left = std::min(left, c.x);
        right = std::max(right, c.x);
        bottom = std::min(bottom, c.y);
        top = std::max(top, c.y);
    }
    return Rect::FromEdges(left, bottom, right, top);
}

}  // namespace zenarch::scene
