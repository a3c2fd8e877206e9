#pragma once

#include <functional>
#include <optional>

#include "platform/scene/element.h"

namespace zenarch::scene {

// One element as the renderer meets it.
struct DrawItem {
    const Element& element;
    WorldTransform world;      // alpha here is already multiplied down the tree
    std::optional<Rect> clip;  // world rectangle (axis-aligned) outside which nothing is drawn
};

// Visits the active elements under `root` (root included) in the order they are drawn:
// a parent before its children, siblings by depth then sibling order. Inactive elements
// and everything under them are skipped, as is everything under a clip that has shrunk to
// nothing. A clipping element that is rotated clips to its bounding box.
void VisitDrawOrder(const Element& root, const std::function<void(const DrawItem&)>& visit);

}  // namespace zenarch::scene
