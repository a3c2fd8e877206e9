#pragma once

#include <string>

#include "platform/scene/element.h"

namespace zenarch::scene {

// A window (the element's own rectangle, the viewport) onto a larger content element.
// The content's origin is its top-left corner: lay items out rightwards and downwards (y
// negative) from there. The offset says how far the content is scrolled (x to the right,
// y downwards) and always stays within [0, content size − viewport size].
//
// The view clips its content: nothing of it is drawn or hit outside the viewport. It is
// interactive, so a press on an empty part of the viewport stays in it and a drag that
// starts anywhere inside it (on a button of the list as well) scrolls it.
class ScrollView : public Element {
public:
    explicit ScrollView(std::string name = {});
    ElementKind Kind() const override { return ElementKind::ScrollView; }

    // Created with the view; put the scrolled items under it. Never destroy it.
    Element& Content() const { return *m_content; }

    Vec2 ContentSize() const { return m_contentSize; }
    void SetContentSize(Vec2 size);
    // Sizes the content to reach the right-most and lowest edges of its active items.
    void FitContentToChildren();

    Vec2 ContentOffset() const { return m_offset; }
    void SetContentOffset(Vec2 offset);
    Vec2 MaxOffset() const;
    void ScrollBy(Vec2 delta) { SetContentOffset(m_offset + delta); }
    // The content follows a pointer that moved by this much (UI units, y up).
    void Drag(Vec2 pointerDelta);
    // Positive notches scroll back towards the top (or the left when the view only
    // scrolls sideways).
    void Wheel(float notches);
    void ResetPosition() { SetContentOffset({}); }

    bool ScrollsHorizontally() const { return m_horizontal; }
    bool ScrollsVertically() const { return m_vertical; }
    void SetScrollAxes(bool horizontal, bool vertical);

protected:
    void OnRectChanged() override { SetContentOffset(m_offset); }

private:
    void PlaceContent();

    Element* m_content = nullptr;
    Vec2 m_contentSize;
    Vec2 m_offset;
    bool m_horizontal = true;
    bool m_vertical = true;
};

}  // namespace zenarch::scene
