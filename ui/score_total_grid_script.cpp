/*
 * Fills and lays out the score table from full lists of names, rounds and totals, reusing the rows
 * and cells it already has. Setup may be called again as rounds are added: it builds what is
 * missing and rewrites the rest. An empty m_rows marks a fresh table, and in that state Setup also
 * writes the names and has Centre work out the column width that the rows and the text fitting
 * share. The round rows live in the scroll view's content, while the header, totals and last-round
 * points stay fixed outside it.
 */
#include "ui/score_total_grid_script.h"

#include <algorithm>

#include "platform/app_context.h"
#include "platform/scene/sprite.h"
#include "platform/scene/tween_manager.h"
#include "ui/table/table_look.h"
#include "ui/table/table_widgets.h"
#include "ui/table_scene_constants.h"

namespace zenarch {

ScoreTotalGridRowScript::ScoreTotalGridRowScript(std::string name) : scene::Grid(std::move(name)) {
    SetCellWidth(TableScene::SCORE_CELL_WIDTH);
    SetCellHeight(TableScene::SCORE_CELL_HEIGHT);
    SetContentPivot({0.0f, 1.0f});
}

// The cell count is settled by the first call that finds no cells. After that, surplus values are
// dropped and surplus cells keep their old text, until Clear() empties the row.
void ScoreTotalGridRowScript::Setup(const std::vector<std::string>& values) {
    std::vector<ScoreTotalGridElementScript*> cells = Cells();
    if (cells.empty()) {
        for (std::size_t i = 0; i < values.size(); ++i)
            AddChild<ScoreTotalGridElementScript>("Cell" + std::to_string(i), values[i])
                .SetFontSize(table_look::SCORE_TEXT_SIZE);
        return;
    }
    for (std::size_t i = 0; i < cells.size() && i < values.size(); ++i) cells[i]->SetText(values[i]);
}

// Cells marked as destroyed are skipped, so a Setup that follows Clear() creates new cells instead
// of writing into ones on their way out.
std::vector<ScoreTotalGridElementScript*> ScoreTotalGridRowScript::Cells() const {
    std::vector<ScoreTotalGridElementScript*> cells;
    for (const auto& child : Children())
        if (auto* cell = dynamic_cast<ScoreTotalGridElementScript*>(child.get());
            cell && !cell->IsDestroyed())
            cells.push_back(cell);
    return cells;
}

void ScoreTotalGridRowScript::Clear() { DestroyChildren(); }

ScoreTotalGridScript::ScoreTotalGridScript(std::string name, AppContext& context)
    : scene::Element(std::move(name)),
      m_context(context),
      m_scrollView(AddChild<scene::ScrollView>("ScrollView")),
      m_grid(m_scrollView.Content().AddChild<scene::Grid>("Grid")),
      m_headerRow(AddChild<ScoreTotalGridRowScript>("HeaderRow")),
      m_totalRow(AddChild<ScoreTotalGridRowScript>("TotalRow")),
      m_roundPointsRow(AddChild<ScoreTotalGridRowScript>("RoundPointsRow")),
      m_cellWidth(TableScene::SCORE_CELL_WIDTH) {
    m_scrollView.SetSize(table_look::SCORE_ROWS_VIEW);
    m_scrollView.SetScrollAxes(false, true);
    m_grid.SetArrangement(scene::GridArrangement::Vertical, 0);
    m_grid.SetCellWidth(table_look::SCORE_ROWS_VIEW.x);
    m_grid.SetCellHeight(TableScene::SCORE_CELL_HEIGHT);
    m_headerRow.SetPosition(0, table_look::SCORE_HEADER_Y);
    m_totalRow.SetPosition(0, -table_look::SCORE_HEADER_Y);
    m_roundPointsRow.SetPosition(0, -table_look::SCORE_HEADER_Y - table_look::SCORE_ROUND_POINTS_DROP);
    // Bars behind the names and the totals, sized to the columns when the names come.
    for (ScoreTotalGridRowScript* row : {&m_headerRow, &m_totalRow}) {
        auto& bar =
            AddChild<scene::Sprite>(row == &m_headerRow ? "HeaderBar" : "TotalBar", "ScoreHeader_9Patch");
        bar.SetPosition(0, row->Position().y);
        bar.SetDepth(-1);
        bar.SetActive(false);
    }
    m_scrollView.SetDepth(0);
}

// The scroll view narrows at once, but the columns follow at the next Setup that finds no rows,
// since that is when Centre runs.
void ScoreTotalGridScript::SetAvailableWidth(float width) {
    m_availableWidth = width;
    m_scrollView.SetSize({std::min(table_look::SCORE_ROWS_VIEW.x, width), table_look::SCORE_ROWS_VIEW.y});
    m_grid.SetCellWidth(m_scrollView.Size().x);
}

// The columns sit under the middle of the panel whatever the player count, as wide as they
// may be without passing the width given.
void ScoreTotalGridScript::Centre(int columns) {
    float cell = TableScene::SCORE_CELL_WIDTH;
    // A width of 0 means no limit has been given, and the column check also avoids dividing by
    // zero. For example, 600 available with a margin of 20 leaves 580, so 8 columns get at most
    // 72.5 each.
    if (m_availableWidth > 0 && columns > 0)
        cell =
            std::min(cell, (m_availableWidth - table_look::SCORE_BAR_MARGIN) / static_cast<float>(columns));
    m_cellWidth = cell;
    for (ScoreTotalGridRowScript* row : {&m_headerRow, &m_totalRow, &m_roundPointsRow})
        row->SetCellWidth(cell);
    for (ScoreTotalGridRowScript* row : m_rows) row->SetCellWidth(cell);
    // This is the middle of the first column. Four columns of 100 give -(200 - 50) = -150, so the
    // columns lie at -150, -50, 50 and 150, even about the centre.
    const float x = -(cell * static_cast<float>(columns) / 2 - cell / 2);
    m_headerRow.SetPosition(x, m_headerRow.Position().y);
    // The rows lie in the scroll view's content, whose origin is the view's top-left corner:
    // the same columns there start half a view further right, half a row down.
    const scene::Vec2 view = m_scrollView.Size();
    // With x = -150 and a view 500 wide, the first column starts at 100 in the content.
    m_grid.SetPosition(x + view.x / 2, -TableScene::SCORE_CELL_HEIGHT / 2);
    m_totalRow.SetPosition(x, m_totalRow.Position().y);
    m_roundPointsRow.SetPosition(x, m_roundPointsRow.Position().y);
    for (const char* name : {"HeaderBar", "TotalBar"}) {
        if (auto* bar = Find<scene::Sprite>(name)) {
            bar->SetSize(cell * static_cast<float>(columns) + table_look::SCORE_BAR_MARGIN,
                         TableScene::SCORE_CELL_HEIGHT + 12);
            // Without columns the bars would still show as stubs as wide as the margin.
            bar->SetActive(columns > 0);
        }
    }
}

void ScoreTotalGridScript::Setup(const std::vector<std::string>& playersNames,
                                 const std::vector<RoundScore>& roundScores,
                                 const std::vector<int>& totalScores) {
    const int players = static_cast<int>(playersNames.size());
    // Names and column widths are set only while there are no round rows, so adding a round does
    // not move the columns. A call without rounds leaves m_rows empty, and the next call goes
    // through here again.
    if (m_rows.empty()) {
        m_headerRow.Setup(playersNames);
        for (ScoreTotalGridElementScript* cell : m_headerRow.Cells())
            cell->SetColor(table_look::SCORE_NAME_COLOR);
        Centre(players);
        FitCells(m_headerRow, table_look::SCORE_TEXT_SIZE);
        m_scrollView.ResetPosition();
    }
    const std::string gorlak = RoundScore::GetTitleLabel(RoundScore::GORLAK);
    const std::string zenarch = RoundScore::GetTitleLabel(RoundScore::ZENARCH);
    // Round i belongs to row i. Rows already there are rewritten in place, and a shorter list does
    // not remove any: that is left to Clear().
    for (std::size_t i = 0; i < roundScores.size(); ++i) {
        if (i >= m_rows.size()) {
            m_rows.push_back(&m_grid.AddChild<ScoreTotalGridRowScript>("Row" + std::to_string(i)));
            // Centre has already run by now, so a new row must take the column width itself.
            m_rows.back()->SetCellWidth(m_cellWidth);
        }
        std::vector<std::string> titles;
        for (const std::int32_t place : roundScores[i].Ranks) {
            const auto title = RoundScore::TitleOf(place, players);
            // A place without a title still adds an empty text, which keeps each title in its
            // player's column.
            titles.push_back(title ? RoundScore::GetTitleLabel(*title) : "");
        }
        ScoreTotalGridRowScript& row = *m_rows[i];
        row.Setup(titles);
        // The colour is chosen by comparing the shown text with the title labels, so both must
        // come from GetTitleLabel.
        for (ScoreTotalGridElementScript* cell : row.Cells())
            cell->SetColor(cell->Text() == gorlak    ? TableScene::GorlakColor
                           : cell->Text() == zenarch ? TableScene::ZenarchColor
                                                     : scene::Color::White());
        FitCells(row, table_look::SCORE_TEXT_SIZE);
    }
    std::vector<std::string> totals;
    for (const int total : totalScores) totals.push_back(std::to_string(total));
    m_totalRow.Setup(totals);
    // max_element returns the end iterator for an empty list, which must not be dereferenced. Ties
    // share the mark: totals of 12, 9 and 12 colour the first and third cells.
    const int best = totalScores.empty() ? 0 : *std::max_element(totalScores.begin(), totalScores.end());
    const auto cells = m_totalRow.Cells();
    for (std::size_t i = 0; i < cells.size() && i < totalScores.size(); ++i)
        cells[i]->SetColor(totalScores[i] == best ? TableScene::WinnerColor : scene::Color::White());
    FitCells(m_totalRow, table_look::SCORE_TEXT_SIZE);
    // Beside each total, what the last round brought it.
    std::vector<std::string> gains;
    // back() needs at least one round; without any, gains stays empty. A place worth 2 points is
    // shown as "+2".
    if (!roundScores.empty())
        for (const std::int32_t place : roundScores.back().Ranks)
            gains.push_back(std::string(1, '+').append(std::to_string(RoundScore::PointsOf(place, players))));
    m_roundPointsRow.Setup(gains);
    for (ScoreTotalGridElementScript* cell : m_roundPointsRow.Cells()) cell->SetColor(table_look::TEXT_DIM);
    FitCells(m_roundPointsRow, table_look::SCORE_ROUND_POINTS_SIZE);
    m_grid.Reposition();
    // The rows are cells of a grid, not rectangles the view could measure: the content is as
    // tall as the rows, so that a long game scrolls.
    m_scrollView.SetContentSize(
        {m_scrollView.Size().x, TableScene::SCORE_CELL_HEIGHT * static_cast<float>(m_rows.size())});
    // The reset runs on each Setup, after a delay, so a scroll position chosen before then is not
    // kept.
    m_context.Get<scene::TweenManager>().Delay(*this, TableScene::SCORE_RELAYOUT_DELAY * 2,
                                               [this] { m_scrollView.ResetPosition(); });
}

// m_rows holds plain pointers to children of m_grid, so it is emptied together with destroying
// them. Emptying it also makes the next Setup work out the columns again. The header cells and the
// bars stay.
void ScoreTotalGridScript::Clear() {
    for (ScoreTotalGridRowScript* row : m_rows) row->Destroy();
    m_rows.clear();
    m_totalRow.Clear();
    m_roundPointsRow.Clear();
}

// Call this after the texts are set and Centre has fixed m_cellWidth, as both decide the size that
// fits.
void ScoreTotalGridScript::FitCells(ScoreTotalGridRowScript& row, float textSize) {
    for (ScoreTotalGridElementScript* cell : row.Cells())
        table_look::FitText(*cell, textSize, m_cellWidth - table_look::SCORE_CELL_PADDING);
}

}  // namespace zenarch
