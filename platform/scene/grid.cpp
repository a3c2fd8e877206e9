/*
 * Computes where each active child's cell lies and moves the children there. Layout only
 * calculates positions, from sibling order and the stored settings, while Reposition applies them.
 * The setters store a value and then go through Reposition, so a change shows without a further
 * call.
 */
#include "platform/scene/grid.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/tween_manager.h"

namespace zenarch::scene {
namespace {

// NaN and infinity become 0. A stored NaN would spread into the cell positions and, as it never
// equals itself, defeat the setters' unchanged check.
float Sanitised(float v) { return std::isfinite(v) ? v : 0.0f; }

}  // namespace

Grid::Grid(std::string name) : Element(std::move(name)) {}

void Grid::SetCellWidth(float width) {
    width = Sanitised(width);
    if (width == m_cellWidth) return;
    m_cellWidth = width;
    Reposition();
}

void Grid::SetCellHeight(float height) {
    height = Sanitised(height);
    if (height == m_cellHeight) return;
    m_cellHeight = height;
    Reposition();
}

void Grid::SetArrangement(GridArrangement arrangement, int maxPerLine) {
    m_arrangement = arrangement;
    // A negative limit becomes 0, which means one unbroken line.
    m_maxPerLine = std::max(0, maxPerLine);
    Reposition();
}

void Grid::SetContentPivot(Vec2 pivot) {
    m_contentPivot = pivot;
    Reposition();
}

// Tests the child's own flag, not the hierarchy, so a grid under a hidden parent can still be laid
// out.
std::vector<Element*> Grid::ActiveChildren() const {
    std::vector<Element*> active;
    for (const auto& child : Children())
        if (child->ActiveSelf() && !child->IsDestroyed()) active.push_back(child.get());
    return active;
}

int Grid::LineCount() const {
    const int count = static_cast<int>(ActiveChildren().size());
    if (count == 0) return 0;
    if (m_maxPerLine == 0) return 1;
    // Rounds up: 7 children at 3 per line give (7 + 3 - 1) / 3 = 3 lines.
    return (count + m_maxPerLine - 1) / m_maxPerLine;
}

std::vector<std::pair<Element*, Vec2>> Grid::Layout() const {
    const std::vector<Element*> active = ActiveChildren();
    const int count = static_cast<int>(active.size());
    const int perLine = m_maxPerLine == 0 ? std::max(count, 1) : m_maxPerLine;
    const int lines = LineCount();
    const int along = std::min(count, perLine);  // cells on the longest line
    // Columns and rows used, whichever way the lines run.
    const int columns = m_arrangement == GridArrangement::Horizontal ? along : lines;
    const int rows = m_arrangement == GridArrangement::Horizontal ? lines : along;
    // Positions are cell centres, so n columns span n - 1 steps. With 7 children, 3 per line,
    // cells of 100 and pivot (0.5, 0.5), the offset is (-100, 100); child 6 falls in column 0, row
    // 2 and lands at (-100, -100).
    const Vec2 offset{-m_contentPivot.x * static_cast<float>(std::max(columns - 1, 0)) * m_cellWidth,
                      (1.0f - m_contentPivot.y) * static_cast<float>(std::max(rows - 1, 0)) * m_cellHeight};

    std::vector<std::pair<Element*, Vec2>> cells;
    cells.reserve(active.size());
    for (int i = 0; i < count; ++i) {
        const int inLine = i % perLine, line = i / perLine;
        const int column = m_arrangement == GridArrangement::Horizontal ? inLine : line;
        const int row = m_arrangement == GridArrangement::Horizontal ? line : inLine;
        const Vec2 cell{static_cast<float>(column) * m_cellWidth, -static_cast<float>(row) * m_cellHeight};
        cells.emplace_back(active[static_cast<std::size_t>(i)], cell + offset);
    }
    return cells;
}

void Grid::Reposition() {
    const SceneServices* services = Services();
    // A detached grid has no services, so its children are placed directly.
    TweenManager* tweens = services ? services->tweens : nullptr;
    for (const auto& [child, cell] : Layout()) {
        if (m_slideDuration > 0.0f && tweens)
            tweens->Move(*child, cell, m_slideDuration, TweenOptions().Ease(Easing::EaseOutQuad));
        else
            child->SetPosition(cell);
    }
}

}  // namespace zenarch::scene
