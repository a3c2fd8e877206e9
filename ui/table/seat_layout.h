#pragma once

#include <vector>

#include "platform/scene/geometry.h"

namespace zenarch::table_look {

// Which side of its seat a speech bubble opens on (the values of PlayerStatusScript::ANCHOR:
// RIGHT 0, BOTTOM 1, LEFT 2). A seat on the right of the screen opens its bubble towards
// the middle, so its anchor is its right side.
enum class BubbleSide { Right = 0, Bottom = 1, Left = 2 };

// Where a seat's short status hangs. Under the seats below the felt's middle lie the
// human's plate and his Pass button, so those seats hold their tag above the plate.
enum class StateTagSide { Below, Above };

struct SeatPlace {
    scene::Vec2 position;     // the seat's anchor, about the screen's centre
    scene::Vec2 plateOffset;  // where its plate sits from the anchor
    BubbleSide bubble = BubbleSide::Bottom;
    StateTagSide stateTag = StateTagSide::Below;
    scene::Vec2 Plate() const { return position + plateOffset; }
};

// The seats of a table of `playerCount` (3 to 7; other counts get the 3-seat layout, as the
// controller does) on a screen `screenWidth` units wide, in visual order: the human first,
// anchored at the middle of the lower part (his hand hangs from there) with his plate to
// the bottom left, then the others from his left over the top to his right.
std::vector<SeatPlace> SeatLayout(int playerCount, float screenWidth);

// The angles (degrees, counter-clockwise from the right) of the other seats on the ring.
std::vector<float> SeatAngles(int playerCount);

}  // namespace zenarch::table_look
