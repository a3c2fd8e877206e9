#include "ui/score_total_script.h"

#include "game/game_manager_script.h"
#include "platform/app_context.h"
#include "platform/scene/sprite.h"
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
    AddChild<scene::Sprite>("Background", "PanelBackground").SetDepth(-1);
    SetInteractive(true);  // taps do not reach the table under the panel
    SetSize(1600, 900);
    m_titleLabel.SetPosition(0, 380);
    m_titleLabel.SetFontSize(56);
    for (scene::Grid* group :
         {&m_endOfRound, &m_endOfOfflineGame, &m_endOfOnlineGame, &m_endOfTournamentGame}) {
        group->SetPosition(0, -380);
        group->SetContentPivot({0.5f, 0.5f});
        group->SetCellWidth(TableScene::PANEL_BUTTON_SIZE.x + 40);
        group->SetCellHeight(TableScene::PANEL_BUTTON_SIZE.y);
        group->SetDepth(10);
    }
    AddButton(m_endOfRound, CONTINUE_BUTTON, "Continue", [&table] { table.StartNextRound(); });
    AddButton(m_endOfOfflineGame, NEW_GAME_BUTTON, "NewGame", [&table] { table.ScoreMenuNewGameClick(); });
    AddButton(m_endOfOfflineGame, MENU_BUTTON, "BackToMenu",
              [&table] { table.ScoreSummaryPanelMenuClick(); });
    AddButton(m_endOfOnlineGame, MENU_BUTTON, "BackToMenu", [&table] { table.ScoreSummaryPanelMenuClick(); });
    // The tournament's buttons come with the tournament screens.
    SetActive(false);
}

scene::Button& ScoreTotalScript::AddButton(scene::Grid& group, const char* name, const char* textKey,
                                           std::function<void()> press) {
    scene::Button& button = group.AddChild<scene::Button>(name);
    button.SetSize(TableScene::PANEL_BUTTON_SIZE);
    button.AddChild<scene::Label>("Label", m_context.Texts().Get(textKey));
    button.SetOnPress(std::move(press));
    return button;
}

void ScoreTotalScript::SetupAndShow(const std::vector<std::string>& names,
                                    const std::vector<RoundScore>& ranks, const std::vector<int>& totalScores,
                                    bool isEndOfGame, TableButtonSet endOfGameSet,
                                    const std::string& winnerName) {
    Show();
    m_grid.Setup(names, ranks, totalScores);
    for (scene::Grid* group :
         {&m_endOfRound, &m_endOfOfflineGame, &m_endOfOnlineGame, &m_endOfTournamentGame})
        group->SetActive(false);
    const Localization& texts = m_context.Texts();
    if (!isEndOfGame) {
        m_titleLabel.SetText(texts.Get("Scores"));
        m_endOfRound.SetActive(true);
        return;
    }
    m_titleLabel.SetText(texts.Get("EndOfGame") + " " + texts.Get("Winner") + " " + winnerName);
    scene::Grid& group = endOfGameSet == TableButtonSet::Tournament    ? m_endOfTournamentGame
                         : endOfGameSet == TableButtonSet::Multiplayer ? m_endOfOnlineGame
                                                                       : m_endOfOfflineGame;
    group.SetActive(true);
}

}  // namespace zenarch
