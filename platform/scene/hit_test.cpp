#include "platform/scene/hit_test.h"

#include "platform/scene/draw_traversal.h"
#include "platform/scene/scroll_view.h"

namespace zenarch::scene {

Element* HitTest(const Element& root, Vec2 point) {
    const Element* hit = nullptr;
    VisitDrawOrder(root, [&](const DrawItem& item) {
        if (!item.element.Interactive()) return;
        if (item.clip && !item.clip->Contains(point)) return;
        if (item.element.ContainsWorldPoint(point, item.world)) hit = &item.element;
    });
    // The tree hands out const elements for drawing; a press is allowed to act on them.
    return const_cast<Element*>(hit);
}

ScrollView* ScrollViewOf(Element* target) {
    for (Element* e = target; e; e = e->Parent())
        if (auto* view = e->As<ScrollView>()) return view;
    return nullptr;
}

}  // namespace zenarch::scene
