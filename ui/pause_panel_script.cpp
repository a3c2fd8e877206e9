#include "ui/pause_panel_script.h"

#include "game/game_manager_script.h"
#include "platform/app_context.h"
#include "platform/scene/label.h"
#include "platform/scene/screen.h"
#include "platform/scene/tween_manager.h"
#include "ui/table/table_look.h"
#include "ui/table/table_widgets.h"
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
    table_look::AddBackground(m_pauseMenuObject, "PauseSheet_9Patch", {screen.Width(), screen.Height()});
    auto& title = m_pauseMenuObject.AddChild<scene::Label>("Title", context.Texts().Get("Pause"));
    table_look::StyleText(title, table_look::PANEL_TITLE_SIZE, table_look::TEXT_LIGHT);
    title.SetPosition(0, screen.Height() / 2 - table_look::PAUSE_TITLE_FROM_TOP);
    m_deployedLocalPosition = {0, 0};
    m_hiddenLocalPosition = {0, -screen.Height() - TableScene::PAUSE_HIDDEN_MARGIN};
    m_pauseMenuObject.SetPosition(m_hiddenLocalPosition);
    m_pauseMenuObject.SetActive(false);
    m_pauseMenuObject.SetDepth(5000);
    const float button = table_look::PAUSE_BUTTON_SIZE;
    m_pauseButtonObject.SetSize(button, button);
    m_pauseButtonObject.SetPosition(screen.Width() / 2 + table_look::PAUSE_BUTTON_FROM_TOP_RIGHT.x,
                                    screen.Height() / 2 + table_look::PAUSE_BUTTON_FROM_TOP_RIGHT.y);
    m_pauseButtonObject.SetDepth(5001);
    m_pauseButtonIcon.SetSize(button, button);
    m_pauseButtonObject.SetOnPress([&table] { table.TogglePause(); });
    for (scene::Grid* group : {&m_singlePlayer, &m_multiPlayer, &m_tournament}) {
        group->SetPosition(0, -380);
        group->SetContentPivot({0.5f, 0.5f});
        group->SetCellWidth(TableScene::PANEL_BUTTON_SIZE.x + 40);
        group->SetCellHeight(TableScene::PANEL_BUTTON_SIZE.y);
        group->SetDepth(10);
    }
    m_scoreSummaryGrid.SetPosition(0, 60);
    m_scoreSummaryGrid.SetAvailableWidth(screen.Width() - 2 * table_look::SCORE_TABLE_INSET);
    AddButton(m_singlePlayer, "ResumeButton", "Resume", [&table] { table.TogglePause(); });
    AddButton(m_singlePlayer, "RestartButton", "Restart", [&table] { table.PauseRestartClick(); });
    AddButton(m_singlePlayer, "MenuButton", "BackToMenu", [&table] { table.PauseMainMenuClick(); });
    AddButton(m_multiPlayer, "ResumeButton", "Resume", [&table] { table.TogglePause(); });
    AddButton(m_multiPlayer, "MenuButton", "BackToMenu", [&table] { table.PauseMainMenuClick(); });
    // The bug report of online games comes with the online table.
    AddButton(m_tournament, "ResumeButton", "Resume", [&table] { table.TogglePause(); });
    AddButton(m_tournament, "MenuButton", "BackToMenu", [&table] { table.PauseMainMenuClick(); });
    // Going on is green, starting again blue, leaving red: the colour says what a press does.
    for (scene::Grid* group : {&m_singlePlayer, &m_multiPlayer, &m_tournament})
        for (const auto& child : group->Children())
            if (auto* b = child->As<scene::Button>())
                table_look::DressButton(*b,
                                        b->Name() == "ResumeButton"    ? table_look::GREEN_BUTTON
                                        : b->Name() == "RestartButton" ? table_look::BLUE_BUTTON
                                                                       : table_look::RED_BUTTON,
                                        TableScene::PANEL_BUTTON_SIZE, table_look::BUTTON_TEXT_SIZE);
    context.Schedule().AddUpdate(Lifetime(), [this](double) { Update(); });
}

scene::Button& PausePanelScript::AddButton(scene::Grid& group, const char* name, const char* textKey,
                                           std::function<void()> press) {
    scene::Button& button = group.AddChild<scene::Button>(name);
    button.SetSize(TableScene::PANEL_BUTTON_SIZE);
    button.AddChild<scene::Label>("Label", m_context.Texts().Get(textKey));
    // A sheet on its way down takes no second press (a double click on resume would open
    // it again).
    button.SetOnPress([this, press = std::move(press)] {
        if (m_isPauseVisible) press();
    });
    return button;
}

void PausePanelScript::SetVisibility(bool isVisible) {
    if (isVisible) m_pauseMenuObject.SetActive(true);
    m_context.Get<scene::TweenManager>().Move(
        m_pauseMenuObject, isVisible ? m_deployedLocalPosition : m_hiddenLocalPosition,
        TableScene::PAUSE_MOVE_DURATION,
        scene::TweenOptions().Ease(table_look::PAUSE_SHEET_EASING).OnComplete([this] {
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
