/*
 * Builds the score panel once, with its dimmed backdrop, title ribbon, score table and four groups
 * of buttons, and leaves it inactive. SetupAndShow then opens it, hands the scores to the table,
 * writes the title and turns on the one group that suits the moment. Button presses go to the game
 * manager, which carries out the choice; the panel itself holds no game state.
 */
#include "ui/score_total_script.h"

#include <algorithm>

#include "game/game_manager_script.h"
#include "platform/app_context.h"
#include "platform/scene/screen.h"
#include "platform/scene/sprite.h"
#include "ui/table/table_look.h"
#include "ui/table/table_widgets.h"
#include "ui/table_scene_constants.h"

namespace zenarch {

ScoreTotalScript::ScoreTotalScript(std::string name, AppContext& context, GameManagerScript& table)
    : scene::Panel(std::move(name)),
      m_context(context),
      m_titleLabel(AddChild<scene::Label>("TitleLabel")),
      m_grid(AddChild<ScoreTotalGridScript>("ScoreSummaryGrid", context)),
      m_endOfRound(AddChild<scene::Grid>("EndOfRoundButtonsGrid")),
      m_endOfOfflineGame(AddChild<scene::Grid>("EndOfOfflineGameButtonsGrid")),
      m_endOfOnlineGame(AddChild<scene::Grid>("EndOfOnlineGameButtonsGrid")),
      m_endOfTournamentGame(AddChild<scene::Grid>("EndOfGameTournoiButtonsGrid")) {
    SetInteractive(true);  // taps do not reach the table under the panel
    // The screen is read once, here: the panel, the dim and the ribbon get their sizes from it and
    // SetupAndShow does not work them out again. With a screen 700 wide and a margin of 20, the
    // panel is at most 660 wide.
    const scene::Screen& screen = context.Get<scene::Screen>();
    // As wide as it is drawn, but never past a narrow screen's edges.
    const scene::Vec2 size{
        std::min(table_look::SCORE_PANEL_SIZE.x, screen.Width() - 2 * table_look::SCORE_PANEL_SCREEN_MARGIN),
        table_look::SCORE_PANEL_SIZE.y};
    SetSize(size);
    table_look::AddBackground(*this, table_look::PANEL_FRAME, size);
    // The table must know its width before its first Setup, which divides it into columns.
    m_grid.SetAvailableWidth(size.x - 2 * table_look::SCORE_TABLE_INSET);
    // The table dims behind the panel, so that the eye goes to the scores.
    auto& dim = AddChild<scene::Sprite>("Dim", "White");
    dim.SetSize(screen.Width() * 1.3f, screen.Height() * 1.3f);  // still covering when shown small
    dim.SetTint(table_look::DIM_COLOR);
    dim.SetDepth(-2);
    table_look::AddPanelAnimations(*this);
    // The title sits on a ribbon across the panel's top edge.
    auto& ribbon = AddChild<scene::Sprite>("TitleRibbon", "PanelTitle_9Patch");
    // The ribbon narrows with the panel, and FitTitle later reads its width to size the title.
    ribbon.SetSize(std::min(table_look::SCORE_TITLE_SIZE.x, size.x - 2 * table_look::SCORE_TABLE_INSET),
                   table_look::SCORE_TITLE_SIZE.y);
    ribbon.SetPosition(0, table_look::SCORE_PANEL_SIZE.y / 2);  // across the top edge
    m_titleLabel.SetPosition(ribbon.Position());
    m_titleLabel.SetDepth(1);
    table_look::StyleText(m_titleLabel, table_look::PANEL_TITLE_SIZE, table_look::TEXT_LIGHT);
    // The four groups share one place on the panel, so no more than one may be active at a time;
    // SetupAndShow sees to that.
    for (scene::Grid* group :
         {&m_endOfRound, &m_endOfOfflineGame, &m_endOfOnlineGame, &m_endOfTournamentGame}) {
        group->SetPosition(0, -table_look::SCORE_BUTTONS_Y);
        group->SetContentPivot({0.5f, 0.5f});
        group->SetCellWidth(TableScene::PANEL_BUTTON_SIZE.x + 40);
        group->SetCellHeight(TableScene::PANEL_BUTTON_SIZE.y);
        group->SetDepth(10);
    }
    // The handlers keep a reference to the table, which must therefore outlive these buttons.
    AddButton(m_endOfRound, CONTINUE_BUTTON, "Continue", [&table] { table.StartNextRound(); });
    AddButton(m_endOfOfflineGame, NEW_GAME_BUTTON, "NewGame", [&table] { table.ScoreMenuNewGameClick(); });
    AddButton(m_endOfOfflineGame, MENU_BUTTON, "BackToMenu",
              [&table] { table.ScoreSummaryPanelMenuClick(); });
    AddButton(m_endOfOnlineGame, MENU_BUTTON, "BackToMenu", [&table] { table.ScoreSummaryPanelMenuClick(); });
    AddButton(m_endOfTournamentGame, NEXT_STEP_BUTTON, "TournamentNextStep",
              [&table] { table.ScoreSummaryPanelTournoiNextStepClick(); });
    AddButton(m_endOfTournamentGame, MENU_BUTTON, "BackToMenu",
              [&table] { table.ScoreSummaryPanelMenuClick(); });
    SetActive(false);
}

// The title stays on its ribbon, however long the winners' names.
void ScoreTotalScript::FitTitle() {
    const auto* ribbon = Find<scene::Sprite>("TitleRibbon");
    // The margin is taken off both sides: a ribbon 500 wide with a margin of 20 leaves 460 for the
    // title.
    const float width = ribbon ? ribbon->Size().x - 2 * table_look::BUTTON_TEXT_MARGIN : 0.0f;
    table_look::FitText(m_titleLabel, table_look::PANEL_TITLE_SIZE, width);
}

// The base class must be named, because this Hide() without parameters hides the inherited one
// that takes an animation.
void ScoreTotalScript::Hide() { scene::Panel::Hide(table_look::HIDE_ANIMATION); }

scene::Button& ScoreTotalScript::AddButton(scene::Grid& group, const char* name, const char* textKey,
                                           std::function<void()> press) {
    scene::Button& button = group.AddChild<scene::Button>(name);
    button.SetSize(TableScene::PANEL_BUTTON_SIZE);
    button.AddChild<scene::Label>("Label", m_context.Texts().Get(textKey));
    // A panel on its way out takes no second press (a double click would start two rounds).
    button.SetOnPress([this, press = std::move(press)] {
        if (IsShown()) press();
    });
    // Turning MENU_BUTTON into a string makes this compare characters; two const char* would
    // compare addresses. The buttons back to the menu come out red, the others green.
    table_look::DressButton(
        button, name == std::string(MENU_BUTTON) ? table_look::RED_BUTTON : table_look::GREEN_BUTTON,
        TableScene::PANEL_BUTTON_SIZE, table_look::BUTTON_TEXT_SIZE);
    return button;
}

void ScoreTotalScript::SetupAndShow(const std::vector<std::string>& names,
                                    const std::vector<RoundScore>& ranks, const std::vector<int>& totalScores,
                                    bool isEndOfGame, TableButtonSet endOfGameSet,
                                    const std::string& winnerName) {
    Show(table_look::SHOW_ANIMATION);
    m_grid.Setup(names, ranks, totalScores);
    // Switching all groups off first removes the one left active by the previous showing, such as
    // the continue button when the game ends.
    for (scene::Grid* group :
         {&m_endOfRound, &m_endOfOfflineGame, &m_endOfOnlineGame, &m_endOfTournamentGame})
        group->SetActive(false);
    const Localization& texts = m_context.Texts();
    // After an ordinary round the button set and the winner's name are not used.
    if (!isEndOfGame) {
        m_titleLabel.SetText(texts.Get("Scores"));
        FitTitle();
        m_endOfRound.SetActive(true);
        return;
    }
    m_titleLabel.SetText(texts.Get("EndOfGame") + " " + texts.Get("Winner") + " " + winnerName);
    // Fitting measures the current text, so it has to follow SetText, in both branches.
    FitTitle();
    // Any set other than Tournament or Multiplayer falls through to the offline group: Local, for
    // instance, gets the new game and menu buttons.
    scene::Grid& group = endOfGameSet == TableButtonSet::Tournament    ? m_endOfTournamentGame
                         : endOfGameSet == TableButtonSet::Multiplayer ? m_endOfOnlineGame
                                                                       : m_endOfOfflineGame;
    group.SetActive(true);
}

}  // namespace zenarch
