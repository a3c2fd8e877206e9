#pragma once

#include "platform/scene/element.h"

namespace zenarch::scene {

class ScrollView;

// The element a press at `point` (world UI units) goes to: the top-most (last drawn)
// active interactive element whose rectangle contains the point, inside every clip in
// force. Non-interactive elements are transparent to presses; an interactive one with no
// handler takes the press and does nothing, hiding whatever lies below. Alpha plays no
// part: a faded-out button still takes presses until it is deactivated. Null when nothing
// takes the press.
Element* HitTest(const Element& root, Vec2 point);

// The scroll view that scrolls when the pointer drags from `target`: the nearest scroll view
// among the target and its ancestors.
ScrollView* ScrollViewOf(Element* target);

}  // namespace zenarch::scene
