/*
 * Scrolls by moving one content element under a clipping viewport. Dragging, the wheel, resizing
 * and axis changes all end in SetContentOffset, which clamps the offset and then has PlaceContent
 * turn it into a position. New scrolling code should go the same way, or the offset can leave its
 * range.
 */
#include "platform/scene/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/scene_constants.h"

namespace zenarch::scene {
namespace {

// std::clamp lets NaN through, so non-finite input is turned into 0 before it can reach a
// position.
float Finite(float v) { return std::isfinite(v) ? v : 0.0f; }

// Right-most and lowest edges of the active items under `element`, in the space `parent`
// maps into (the content's own space at the top).
void GrowExtent(const Element& element, const WorldTransform& parent, float& right, float& bottom) {
    for (const auto& child : element.Children()) {
        // Skipping a child skips its whole subtree.
        if (!child->ActiveSelf() || child->IsDestroyed()) continue;
        const WorldTransform transform =
            parent.Compose(child->Position(), child->Scale(), child->Rotation(), child->Alpha());
        const Rect rect = child->LocalRect();
        const Rect bounds = transform.Bounds(rect);
        // An empty rectangle adds no extent itself, but its children are still measured below.
        if (!rect.IsEmpty()) {
            right = std::max(right, bounds.Right());
            bottom = std::min(bottom, bounds.Bottom());
        }
        GrowExtent(*child, transform, right, bottom);
    }
}

}  // namespace

ScrollView::ScrollView(std::string name) : Element(std::move(name)) {
    SetInteractive(true);
    SetClipsChildren(true);
    m_content = &AddChild<Element>("Content");
    m_content->SetPivot({0.0f, 1.0f});
    PlaceContent();
}

void ScrollView::SetContentSize(Vec2 size) {
    m_contentSize = {std::max(0.0f, Finite(size.x)), std::max(0.0f, Finite(size.y))};
    m_content->SetSize(m_contentSize);
    SetContentOffset(m_offset);
}

void ScrollView::FitContentToChildren() {
    float right = 0.0f, bottom = 0.0f;
    GrowExtent(*m_content, WorldTransform{}, right, bottom);
    // y points up, so content reaching down to -900 has a height of 900. Both edges start at 0, so
    // the size is never negative.
    SetContentSize({right, -bottom});
}

// Content 900 high in a viewport 600 high can scroll 300; content that fits, or a disabled axis,
// gives 0.
Vec2 ScrollView::MaxOffset() const {
    const Vec2 viewport = Size();
    return {m_horizontal ? std::max(0.0f, m_contentSize.x - viewport.x) : 0.0f,
            m_vertical ? std::max(0.0f, m_contentSize.y - viewport.y) : 0.0f};
}

void ScrollView::SetContentOffset(Vec2 offset) {
    const Vec2 max = MaxOffset();
    m_offset = {std::clamp(Finite(offset.x), 0.0f, max.x), std::clamp(Finite(offset.y), 0.0f, max.y)};
    PlaceContent();
}

// Moving the pointer right lowers the x offset, while moving it up raises the y offset, because
// offsets count downwards.
void ScrollView::Drag(Vec2 pointerDelta) { ScrollBy({-pointerDelta.x, pointerDelta.y}); }

void ScrollView::Wheel(float notches) {
    const float distance = Finite(notches) * WHEEL_SCROLL_STEP;
    if (m_vertical)
        ScrollBy({0.0f, -distance});
    else
        ScrollBy({-distance, 0.0f});
}

void ScrollView::SetScrollAxes(bool horizontal, bool vertical) {
    m_horizontal = horizontal;
    m_vertical = vertical;
    // Clamping again sends the offset of an axis just switched off back to 0.
    SetContentOffset(m_offset);
}

void ScrollView::PlaceContent() {
    const Rect viewport = LocalRect();
    m_content->SetPosition({viewport.Left() - m_offset.x, viewport.Top() + m_offset.y});
}

}  // namespace zenarch::scene
