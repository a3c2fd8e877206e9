#pragma once

#include <string>
#include <vector>

#include "core/round_score.h"
#include "platform/scene/element.h"
#include "platform/scene/grid.h"
#include "platform/scene/label.h"
#include "platform/scene/scroll_view.h"

namespace zenarch {

class AppContext;

// One cell of the score table.
class ScoreTotalGridElementScript : public scene::Label {
public:
    using scene::Label::Label;
};

// A row of cells: the names, one round's titles, or the totals.
class ScoreTotalGridRowScript : public scene::Grid {
public:
    explicit ScoreTotalGridRowScript(std::string name);
    // Existing cells take the values in order; a row without cells gets one per value.
    void Setup(const std::vector<std::string>& values);
    std::vector<ScoreTotalGridElementScript*> Cells() const;
    void Clear();
};

// The score table of the score panel and of the pause sheet: a header of names, a row per
// round with each player's title, the totals, the highest marked as winners, and under
// each total the points the last round gave. The columns share the width the table is
// given: with many seats they narrow and their texts are set smaller to stay whole.
class ScoreTotalGridScript : public scene::Element {
public:
    ScoreTotalGridScript(std::string name, AppContext& context);

    void Setup(const std::vector<std::string>& playersNames, const std::vector<RoundScore>& roundScores,
               const std::vector<int>& totalScores);
    void Clear();
    // The width the columns may take together (the panel's inside).
    void SetAvailableWidth(float width);
    float CellWidth() const { return m_cellWidth; }

    ScoreTotalGridRowScript& HeaderRow() { return m_headerRow; }
    ScoreTotalGridRowScript& TotalRow() { return m_totalRow; }
    ScoreTotalGridRowScript& RoundPointsRow() { return m_roundPointsRow; }
    const std::vector<ScoreTotalGridRowScript*>& Rows() const { return m_rows; }

private:
    void Centre(int columns);
    void FitCells(ScoreTotalGridRowScript& row, float textSize);

    AppContext& m_context;
    scene::ScrollView& m_scrollView;
    scene::Grid& m_grid;
    ScoreTotalGridRowScript& m_headerRow;
    ScoreTotalGridRowScript& m_totalRow;
    ScoreTotalGridRowScript& m_roundPointsRow;
    float m_availableWidth = 0.0f;
    float m_cellWidth;
    std::vector<ScoreTotalGridRowScript*> m_rows;
};

}  // namespace zenarch
