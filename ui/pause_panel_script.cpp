#include "ui/pause_panel_script.h"

#include "game/game_manager_script.h"
#include "platform/app_context.h"
#include "platform/scene/label.h"
#include "platform/scene/screen.h"
#include "platform/scene/tween_manager.h"
#include "ui/table_scene_constants.h"

namespace zenarch {

PausePanelScript::PausePanelScript(std::string name, AppContext& context, GameManagerScript& table)
    : scene::Element(std::move(name)),
      m_context(context),
      m_pauseMenuObject(AddChild<scene::Element>(PAUSE_MENU)),
      m_pauseButtonObject(AddChild<scene::Button>(PAUSE_BUTTON)),
      m_pauseButtonIcon(m_pauseButtonObject.AddChild<scene::Sprite>("Icon", "PauseButton")),
      m_singlePlayer(m_pauseMenuObject.AddChild<scene::Grid>("SinglePlayerButtonGrid")),
      m_multiPlayer(m_pauseMenuObject.AddChild<scene::Grid>("MultiPlayerButtonGrid")),
      m_tournament(m_pauseMenuObject.AddChild<scene::Grid>("TournamentButtonGrid")),
      m_scoreSummaryGrid(m_pauseMenuObject.AddChild<ScoreTotalGridScript>("ScoreSummaryGrid", context)) {
    const scene::Screen& screen = context.Get<scene::Screen>();
    // The sheet covers the screen and waits just below it.
    m_pauseMenuObject.SetSize(screen.Width(), screen.Height());
    m_pauseMenuObject.SetInteractive(true);
    m_pauseMenuObject.AddChild<scene::Sprite>("Background", "PauseBackground")
        .SetSize(screen.Width(), screen.Height());
    m_deployedLocalPosition = {0, 0};
    m_hiddenLocalPosition = {0, -screen.Height() - TableScene::PAUSE_HIDDEN_MARGIN};
    m_pauseMenuObject.SetPosition(m_hiddenLocalPosition);
    m_pauseMenuObject.SetActive(false);
    m_pauseMenuObject.SetDepth(5000);
    m_pauseButtonObject.SetSize(100, 100);
    m_pauseButtonObject.SetPosition(screen.Width() / 2 - 80, screen.Height() / 2 - 80);
    m_pauseButtonObject.SetDepth(5001);
    m_pauseButtonIcon.SetSize(100, 100);
    m_pauseButtonObject.SetOnPress([&table] { table.TogglePause(); });
    for (scene::Grid* group : {&m_singlePlayer, &m_multiPlayer, &m_tournament}) {
        group->SetPosition(0, -380);
        group->SetContentPivot({0.5f, 0.5f});
        group->SetCellWidth(TableScene::PANEL_BUTTON_SIZE.x + 40);
        group->SetCellHeight(TableScene::PANEL_BUTTON_SIZE.y);
        group->SetDepth(10);
    }
    m_scoreSummaryGrid.SetPosition(0, 60);
    AddButton(m_singlePlayer, "ResumeButton", "Resume", [&table] { table.TogglePause(); });
    AddButton(m_singlePlayer, "RestartButton", "Restart", [&table] { table.PauseRestartClick(); });
    AddButton(m_singlePlayer, "MenuButton", "BackToMenu", [&table] { table.PauseMainMenuClick(); });
    AddButton(m_multiPlayer, "ResumeButton", "Resume", [&table] { table.TogglePause(); });
    AddButton(m_multiPlayer, "MenuButton", "BackToMenu", [&table] { table.PauseMainMenuClick(); });
    // The bug report of online games comes with the online table.
    AddButton(m_tournament, "ResumeButton", "Resume", [&table] { table.TogglePause(); });
    AddButton(m_tournament, "MenuButton", "BackToMenu", [&table] { table.PauseMainMenuClick(); });
    context.Schedule().AddUpdate(Lifetime(), [this](double) { Update(); });
}

scene::Button& PausePanelScript::AddButton(scene::Grid& group, const char* name, const char* textKey,
                                           std::function<void()> press) {
    scene::Button& button = group.AddChild<scene::Button>(name);
    button.SetSize(TableScene::PANEL_BUTTON_SIZE);
    button.AddChild<scene::Label>("Label", m_context.Texts().Get(textKey));
    button.SetOnPress(std::move(press));
    return button;
}

void PausePanelScript::SetVisibility(bool isVisible) {
    if (isVisible) m_pauseMenuObject.SetActive(true);
    m_context.Get<scene::TweenManager>().Move(
        m_pauseMenuObject, isVisible ? m_deployedLocalPosition : m_hiddenLocalPosition,
        TableScene::PAUSE_MOVE_DURATION, scene::TweenOptions().OnComplete([this] {
            if (!m_isPauseVisible) m_pauseMenuObject.SetActive(false);
        }));
    m_isPauseVisible = isVisible;
}

void PausePanelScript::SetupButtons(TableButtonSet set) {
    m_singlePlayer.SetActive(set == TableButtonSet::Local);
    m_multiPlayer.SetActive(set == TableButtonSet::Multiplayer);
    m_tournament.SetActive(set == TableButtonSet::Tournament);
}

void PausePanelScript::Update() {
    m_pauseButtonIcon.SetSpriteName(m_isPauseVisible ? "CloseButton" : "PauseButton");
}

}  // namespace zenarch
