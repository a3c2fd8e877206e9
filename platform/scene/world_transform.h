#pragma once

#include "platform/scene/geometry.h"

namespace zenarch::scene {

// Where an element sits on the screen: a position, a scale, a rotation (degrees,
// counter-clockwise since y goes up) and the alpha multiplied down the tree.
//
// Composition keeps this decomposed form rather than a full matrix: a child's origin is
// mapped exactly through its parents, and scales multiply and rotations add. The only loss
// is the shear that a non-uniform scale above a rotated child would produce, which no
// sprite renderer can draw anyway; hit-testing and drawing agree because both use this.
struct WorldTransform {
    Vec2 position;
    Vec2 scale{1.0f, 1.0f};
    float rotation = 0.0f;
    float alpha = 1.0f;

    // A point of the local space (before this transform) in world space.
    Vec2 Apply(Vec2 local) const;
    // The inverse of Apply; a zero scale maps everything to the origin.
    Vec2 Unapply(Vec2 world) const;
    // The transform of a child whose local pose is given, under this one.
    WorldTransform Compose(Vec2 localPosition, Vec2 localScale, float localRotation, float localAlpha) const;
    // The axis-aligned box around a local rectangle once transformed.
    Rect Bounds(const Rect& local) const;
};

}  // namespace zenarch::scene
