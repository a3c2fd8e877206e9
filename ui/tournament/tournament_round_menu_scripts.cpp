/*
 * Carries the player through a tournament's rounds with three panels. The tables panel leads to
 * the loading scene for the game, the results panel shows the points and advances the tournament,
 * and the standings panel goes back to the tables or, once the rounds are over, on to the final
 * result. All of them read the shared tournament state anew on each showing. The round must be
 * advanced before the standings open, because they compare the current round with the total to
 * choose their title and next screen.
 */
#include "ui/tournament/tournament_round_menu_scripts.h"

#include <fmt/format.h>

#include "platform/app_context.h"
#include "tournament/tournoi_manager_script.h"
#include "ui/tournament/tournament_look.h"

namespace zenarch {

namespace look = tournament_look;
using namespace menus;

namespace {

TournamentTablesView& AddTablesView(scene::Element& panel, AppContext& context) {
    auto& view = panel.AddChild<TournamentTablesView>(context);
    view.SetPosition(0, look::TABLE_VIEW_Y);
    return view;
}

MenuButton& AddExitButton(GorlakMenuPanel& panel, const std::string& text, std::function<void()> onPress) {
    return AddMenuButton(panel, "ExitButton", text, {look::EXIT_BUTTON_X, look::NEXT_BUTTON_Y},
                         std::move(onPress), ButtonStyle::Quiet, SMALL_BUTTON_SIZE);
}

}  // namespace

// ---- Tables ----

TournamentTablesMenuScript::TournamentTablesMenuScript(AppContext& context)
    : GorlakMenuPanel(context, "TournamentTables", Menus::TOURNAMENT_TABLES) {
    Tables = &AddTablesView(*this, context);
    NextButton = &AddMenuButton(*this, "NextButton", Text("TournamentNext"), {0, look::NEXT_BUTTON_Y},
                                WhenInteractive([this] { Open(Menus::LOADING_SCENE); }));
    ExitButton =
        &AddExitButton(*this, Text("TournamentExit"), WhenInteractive([this] { Open(Menus::MAIN); }));
}

void TournamentTablesMenuScript::OnNavigatedTo() {
    AppContext::Scope active(Context());
    const TournoiGameData& record = TournoiGameData::Current();
    // The round index counts from 0 and the title from 1, so index 0 of 5 rounds is shown as 1 and
    // 5.
    Gorlak().SetupAndShowHeader(Texts().GetFormatted(
        "TournamentTableSetupTitle",
        {std::to_string(record.CurrentRoundIndex + 1), std::to_string(record.TotalRounds())}));
    // The first round follows the registration. Clearing the back stack here keeps the back
    // command from returning to the poster of a tournament already entered.
    const bool firstRound = record.CurrentRoundIndex == 0;
    if (firstRound) Gorlak().ClearBackStack();
    ExitButton->SetActive(firstRound);
    Tables->Setup(false);
}

// ---- Round results ----

TournamentResultsMenuScript::TournamentResultsMenuScript(AppContext& context)
    : GorlakMenuPanel(context, "TournamentResults", Menus::TOURNAMENT_RESULTS) {
    Tables = &AddTablesView(*this, context);
    NextButton = &AddMenuButton(*this, "NextButton", Text("TournamentNext"), {0, look::NEXT_BUTTON_Y},
                                WhenInteractive([this] { Next(); }));
}

void TournamentResultsMenuScript::OnNavigatedTo() {
    AppContext::Scope active(Context());
    // Armed again on each showing, since the same panel serves every round.
    m_nextTaken = false;
    Gorlak().ClearBackStack();
    ShowHeader("TournamentRoundResultTitle");
    Tables->Setup(true);
}

void TournamentResultsMenuScript::Next() {
    // A second press before the panel has gone would otherwise advance the tournament twice and
    // skip a round.
    if (m_nextTaken) return;
    m_nextTaken = true;
    AppContext::Scope active(Context());
    TournoiManagerScript& manager = TournoiManagerScript::Instance();
    // A finished tournament has no round after its last.
    if (manager.CurrentRound() < manager.TotalRounds()) manager.NextRound();
    Open(Menus::TOURNAMENT_SCORES);
}

// ---- Standings ----

TournamentScoreRowScript::TournamentScoreRowScript(std::string name) : scene::Element(std::move(name)) {
    Background =
        &AddMenuSprite(*this, "Background", SPRITE_BUTTON, {0, 0}, look::SCORE_ROW_SIZE, look::DefaultColor);
    Background->SetNinePatchBorder({24, 24, 24, 24});
    // The row's origin is its centre, so its left edge is at -530. The rank ends at -440, the name
    // starts at -390 and the score ends at 490.
    const float left = -look::SCORE_ROW_SIZE.x / 2;
    RankLabel = &AddMenuLabel(*this, "RankLabel", {}, {left + 90, 0}, BODY_FONT_SIZE, TEXT_DARK);
    // A pivot of 1 puts the label's right edge on its position, so ranks of one or two digits line
    // up at their full stop.
    RankLabel->SetPivot({1.0f, 0.5f});
    RankLabel->SetAlignment(scene::HorizontalAlignment::Right);
    NameLabel = &AddMenuLabel(*this, "NameLabel", {}, {left + 140, 0}, BODY_FONT_SIZE, TEXT_DARK);
    NameLabel->SetPivot({0.0f, 0.5f});
    NameLabel->SetAlignment(scene::HorizontalAlignment::Left);
    ScoreLabel = &AddMenuLabel(*this, "ScoreLabel", {}, {-left - 40, 0}, BODY_FONT_SIZE, TEXT_DARK);
    ScoreLabel->SetPivot({1.0f, 0.5f});
    ScoreLabel->SetAlignment(scene::HorizontalAlignment::Right);
    for (scene::Label* label : {RankLabel, NameLabel, ScoreLabel}) label->SetDepth(1);
}

// The four strings are the rank, the name, the score and a mark that is "1" for the human's row.
void TournamentScoreRowScript::Setup(const std::array<std::string, 4>& row) {
    RankLabel->SetText(row[0] + ".");
    NameLabel->SetText(row[1]);
    ScoreLabel->SetText(row[2]);
    Background->SetTint(row[3] == "1" ? look::HighlightedColor : look::DefaultColor);
}

TournamentScoresMenuScript::TournamentScoresMenuScript(AppContext& context)
    : GorlakMenuPanel(context, "TournamentScores", Menus::TOURNAMENT_SCORES) {
    ScrollView = &AddChild<scene::ScrollView>("ScoreList");
    ScrollView->SetSize(look::SCORE_VIEW_SIZE);
    ScrollView->SetPosition(0, look::SCORE_VIEW_Y);
    ScrollView->SetScrollAxes(false, true);
    NextButton = &AddMenuButton(
        *this, "NextButton", Text("TournamentNext"), {0, look::NEXT_BUTTON_Y}, WhenInteractive([this] {
            // The press comes long after the constructor has returned, so the handler sets the
            // context itself and asks for the round at that moment.
            AppContext::Scope active(Context());
            const TournoiManagerScript& manager = TournoiManagerScript::Instance();
            Open(manager.CurrentRound() < manager.TotalRounds() ? Menus::TOURNAMENT_TABLES
                                                                : Menus::TOURNAMENT_FINAL_RESULT);
        }));
    ExitButton =
        &AddExitButton(*this, Text("TournamentExit"), WhenInteractive([this] { Open(Menus::MAIN); }));
}

void TournamentScoresMenuScript::OnNavigatedTo() {
    AppContext::Scope active(Context());
    const TournoiManagerScript& manager = TournoiManagerScript::Instance();
    const bool finished = manager.CurrentRound() >= manager.TotalRounds();
    ShowHeader(finished ? "TournamentEndScoreTitle" : "TournamentScoreTitle");
    // Once the rounds are over, the only command left is the one to the final result.
    ExitButton->SetActive(!finished);
    Gorlak().ClearBackStack();
    FillRows();
}

// Rows are created when the standings outgrow them and are reused afterwards. Those beyond the
// current list are hidden, not removed, so Rows may be longer than the standings.
void TournamentScoresMenuScript::FillRows() {
    const auto rows = TournoiManagerScript::Instance().GetTournamentScores();
    while (Rows.size() < rows.size())
        Rows.push_back(
            &ScrollView->Content().AddChild<TournamentScoreRowScript>("Row" + std::to_string(Rows.size())));
    // Forgets the human's place from the previous showing; it stays -1 if no row carries the mark.
    m_userScoreIndex = -1;
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        Rows[i]->SetActive(i < rows.size());
        if (i >= rows.size()) continue;
        Rows[i]->Setup(rows[i]);
        // Content runs downwards from 0, so the centres of the rows are at -33, -99, -165 and so
        // on.
        Rows[i]->SetPosition(look::SCORE_VIEW_SIZE.x / 2,
                             -look::SCORE_ROW_HEIGHT * (static_cast<float>(i) + 0.5f));
        if (rows[i][3] == "1") m_userScoreIndex = static_cast<int>(i);
    }
    ScrollView->SetContentSize(
        {look::SCORE_VIEW_SIZE.x, look::SCORE_ROW_HEIGHT * static_cast<float>(rows.size())});
    // Brings the middle of the human's row to the middle of the view: at index 9 the row's centre
    // is 66 × 9.5 = 627 down, and 627 - 340 gives an offset of 287. Without a human row, max falls
    // back to the first row.
    const float middle = look::SCORE_ROW_HEIGHT * (static_cast<float>(std::max(m_userScoreIndex, 0)) + 0.5f);
    ScrollView->SetContentOffset({0.0f, middle - look::SCORE_VIEW_SIZE.y / 2});
}

}  // namespace zenarch
