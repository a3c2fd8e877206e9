/*
 * Walks the tree depth first, passing the world transform and clip down, so neither is worked out
 * again from the root for each element.
 */
#include "platform/scene/draw_traversal.h"

namespace zenarch::scene {
namespace {

void Visit(const Element& element, const WorldTransform& world, const std::optional<Rect>& clip,
           const std::function<void(const DrawItem&)>& visit) {
    visit(DrawItem{element, world, clip});
    std::optional<Rect> childClip = clip;
    if (element.ClipsChildren()) {
        const Rect own = world.Bounds(element.LocalRect());
        childClip = clip ? Intersect(*clip, own) : own;
        // The clipping element itself was already visited, under the clip it inherited.
        if (childClip->IsEmpty()) return;
    }
    for (const Element* child : element.ChildrenInDrawOrder()) {
        if (!child->ActiveSelf() || child->IsDestroyed()) continue;
        Visit(*child, world.Compose(child->Position(), child->Scale(), child->Rotation(), child->Alpha()),
              childClip, visit);
    }
}

}  // namespace

void VisitDrawOrder(const Element& root, const std::function<void(const DrawItem&)>& visit) {
    // Ancestors are checked once here; below, each child's own flag is enough.
    if (!root.ActiveInHierarchy() || root.IsDestroyed()) return;
    Visit(root, root.World(), std::nullopt, visit);
}

}  // namespace zenarch::scene
