/*
 * Shows the tables of a round as cards in a scrolling grid, with or without the points scored. The
 * view asks the tournament manager for each table's names, human seat and scores, packs them into
 * a Seats value and hands it to a card, which only displays it. Cards are kept between showings
 * and refilled, so a setup has to overwrite all that the previous one may have left. The list then
 * scrolls to the line of the human's table.
 */
#include "ui/tournament/tournament_table_script.h"

#include <fmt/format.h>
#include <algorithm>

#include "platform/app_context.h"
#include "tournament/tournoi_manager_script.h"
#include "ui/menus/menu_widgets.h"
#include "ui/tournament/tournament_look.h"

namespace zenarch {

namespace look = tournament_look;

TournamentTableScript::TournamentTableScript(std::string name) : scene::Element(std::move(name)) {
    auto& plate = menus::AddMenuSprite(*this, "Plate", menus::SPRITE_WINDOW, {0, 0}, look::TABLE_CARD_SIZE,
                                       look::TABLE_FILL);
    plate.SetNinePatchBorder({40, 40, 40, 40});
    m_headerBand = &menus::AddMenuSprite(*this, "HeaderBand", menus::SPRITE_BUTTON, {0, look::TABLE_HEADER_Y},
                                         {look::TABLE_CARD_SIZE.x - 40, 62}, look::DefaultHeaderColor);
    m_headerBand->SetNinePatchBorder({menus::BUTTON_NINE_PATCH_BORDER, menus::BUTTON_NINE_PATCH_BORDER,
                                      menus::BUTTON_NINE_PATCH_BORDER, menus::BUTTON_NINE_PATCH_BORDER});
    // Depths stack the card as plate, then band and seats, then the header text over its band.
    m_headerBand->SetDepth(1);
    m_header =
        &menus::AddMenuLabel(*this, "HeaderLabel", {}, {0, look::TABLE_HEADER_Y}, menus::BODY_FONT_SIZE);
    m_header->SetDepth(2);
    for (std::size_t s = 0; s < m_names.size(); ++s) {
        const float y = look::TABLE_FIRST_SEAT_Y - look::TABLE_SEAT_SPACING * static_cast<float>(s);
        m_names[s] = &menus::AddMenuLabel(*this, "PlayerNameLabel" + std::to_string(s), {},
                                          {look::TABLE_NAME_X, y}, menus::BODY_FONT_SIZE, look::AILabelColor);
        // Names are anchored by their left edge and scores by their right, so texts of different
        // lengths still form two straight columns.
        m_names[s]->SetPivot({0.0f, 0.5f});
        m_names[s]->SetAlignment(scene::HorizontalAlignment::Left);
        m_names[s]->SetDepth(1);
        m_scores[s] =
            &menus::AddMenuLabel(*this, "PlayerScoreLabel" + std::to_string(s), {}, {look::TABLE_SCORE_X, y},
                                 menus::BODY_FONT_SIZE, look::DefaultScoreColor);
        m_scores[s]->SetPivot({1.0f, 0.5f});
        m_scores[s]->SetAlignment(scene::HorizontalAlignment::Right);
        m_scores[s]->SetDepth(1);
    }
}

void TournamentTableScript::Setup(const std::string& header, const Seats& seats) {
    m_header->SetText(header);
    // A negative seat means that the human is not at this table. The text colour changes with the
    // band, to keep dark on light and light on dark.
    const bool humanTable = seats.humanSeat >= 0;
    m_headerBand->SetTint(humanTable ? look::HumanPlayerHeaderColor : look::DefaultHeaderColor);
    m_header->SetColor(humanTable ? menus::TEXT_DARK : menus::TEXT_LIGHT);
    float best = 0.0f;
    // Taken from the list itself and not compared with 0, so the best is found even when all the
    // points are negative.
    if (seats.scores && !seats.scores->empty()) best = *std::ranges::max_element(*seats.scores);
    for (std::size_t s = 0; s < m_names.size(); ++s) {
        // A seat without a name gets an empty text, which also wipes the name left by an earlier
        // setup.
        m_names[s]->SetText(s < seats.names.size() ? seats.names[s] : std::string());
        m_names[s]->SetColor(static_cast<int>(s) == seats.humanSeat ? look::HumanLabelColor
                                                                    : look::AILabelColor);
        // A seat shows points only if scores were given and reach that far; otherwise its label is
        // hidden.
        const bool scored = seats.scores && s < seats.scores->size();
        m_scores[s]->SetActive(scored);
        if (!scored) continue;
        const float points = (*seats.scores)[s];
        m_scores[s]->SetText(fmt::format("{}", points));
        // The best is a copy of one of these same values, so exact equality holds. Ties share the
        // colour: with 3, 5, 5 and 1, both fives are marked.
        m_scores[s]->SetColor(points == best ? look::WinnerScoreColor : look::DefaultScoreColor);
    }
}

TournamentTablesView::TournamentTablesView(AppContext& context)
    : scene::ScrollView("TablesList"),
      m_context(context),
      m_grid(Content().AddChild<scene::Grid>("TablesGrid")) {
    SetSize(look::TABLE_VIEW_SIZE);
    SetScrollAxes(false, true);
    m_grid.SetCellWidth(look::TABLE_CELL.x);
    m_grid.SetCellHeight(look::TABLE_CELL.y);
    m_grid.SetArrangement(scene::GridArrangement::Horizontal, look::TABLES_PER_LINE);
    // The centre of the first cell, at 220 and -165, puts the grid's corner in the content's top
    // left corner.
    m_grid.SetPosition(look::TABLE_CELL.x / 2, -look::TABLE_CELL.y / 2);
}

void TournamentTablesView::Setup(bool withScores) {
    AppContext::Scope active(m_context);
    TournoiManagerScript& manager = TournoiManagerScript::Instance();
    const int tables = static_cast<int>(TournoiGameData::Current().Tables.size());
    // Adds only the cards still lacking; when a later round has fewer tables, the loop below hides
    // the surplus.
    while (static_cast<int>(m_cards.size()) < tables)
        m_cards.push_back(&m_grid.AddChild<TournamentTableScript>("Table" + std::to_string(m_cards.size())));
    const int humanTable = manager.HumanPlayerTableIndex();
    const std::string tableWord = m_context.Texts().Get("Table");
    for (int t = 0; t < static_cast<int>(m_cards.size()); ++t) {
        TournamentTableScript& card = *m_cards[static_cast<std::size_t>(t)];
        card.SetActive(t < tables);
        if (t >= tables) continue;
        // The human's seat is passed for one table and -1 for the others, and the scores stay
        // unset unless the results are wanted.
        TournamentTableScript::Seats seats{manager.GetTableNames(t),
                                           t == humanTable ? manager.GetHumanPlayerIndexInTable() : -1,
                                           std::nullopt};
        if (withScores) seats.scores = manager.GetTableRoundScores(t);
        card.Setup(fmt::format("{} {}", tableWord, t + 1), seats);
    }
    // Comes after cards have been added, shown or hidden, so that the grid is laid out from their
    // final state.
    m_grid.Reposition();
    // Rounds up to whole lines: 7 tables at 3 per line make (7 + 2) / 3 = 3 lines, 990 high.
    const int lines = (tables + look::TABLES_PER_LINE - 1) / look::TABLES_PER_LINE;
    SetContentSize(
        {look::TABLE_CELL.x * look::TABLES_PER_LINE, look::TABLE_CELL.y * static_cast<float>(lines)});
    CentreOn(humanTable);
}

void TournamentTablesView::CentreOn(int tableIndex) {
    const int line = tableIndex / look::TABLES_PER_LINE;
    const float middle = look::TABLE_CELL.y * (static_cast<float>(line) + 0.5f);
    SetContentOffset({0.0f, middle - look::TABLE_VIEW_SIZE.y / 2});
}

}  // namespace zenarch
