#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/scene/element.h"

namespace zenarch::scene {

// Lines fill left to right then downwards (Horizontal), or top to bottom then rightwards
// (Vertical).
enum class GridArrangement { Horizontal, Vertical };

// Lays its active children out in cells of a fixed size, in sibling order, at most
// `maxPerLine` to a line (0: one unbroken line). Inactive children keep their place in
// the sibling order but take no cell.
//
// The grid re-lays at once when its cell size, arrangement or pivot change and when a child
// is added or removed. Showing or hiding a child does not re-lay by itself: scripts often
// show a child somewhere else first and slide it into place, so they call Reposition() when
// the shown set is ready.
class Grid : public Element {
public:
    explicit Grid(std::string name = {});
    ElementKind Kind() const override { return ElementKind::Grid; }

    float CellWidth() const { return m_cellWidth; }
    void SetCellWidth(float width);
    float CellHeight() const { return m_cellHeight; }
    void SetCellHeight(float height);
    GridArrangement Arrangement() const { return m_arrangement; }
    int MaxPerLine() const { return m_maxPerLine; }
    void SetArrangement(GridArrangement arrangement, int maxPerLine);
    // Which point of the block of cell centres sits at the grid's origin: (0, 1), the
    // default, puts the first cell there and grows right and down; (0.5, 0.5) centres the
    // block on the origin.
    Vec2 ContentPivot() const { return m_contentPivot; }
    void SetContentPivot(Vec2 pivot);
    // With a duration above 0 (and a live scene), Reposition slides children into their
    // cells over that many seconds instead of placing them at once.
    float SlideDuration() const { return m_slideDuration; }
    void SetSlideDuration(float seconds) { m_slideDuration = seconds; }

    void Reposition();
    // The active children in cell order with the local position of each one's cell.
    std::vector<std::pair<Element*, Vec2>> Layout() const;
    // Lines used by the current active children.
    int LineCount() const;

protected:
    void OnChildrenChanged() override { Reposition(); }

private:
    std::vector<Element*> ActiveChildren() const;

    float m_cellWidth = 100.0f;
    float m_cellHeight = 100.0f;
    GridArrangement m_arrangement = GridArrangement::Horizontal;
    int m_maxPerLine = 0;
    Vec2 m_contentPivot{0.0f, 1.0f};
    float m_slideDuration = 0.0f;
};

}  // namespace zenarch::scene
