/*
 * Builds the pause sheet, slides it in and out, and passes its presses to the table, the settings
 * or a handler given from outside. The pause button only asks the table to toggle; the sheet moves
 * when SetVisibility is called. The flag set there then decides whether the sheet's buttons take
 * presses, which icon the pause button wears and whether the sheet is switched off after its
 * slide. SetupButtons chooses the button group for the kind of game, and restarting or leaving
 * waits in the confirm box for a Yes.
 */
#include "ui/pause_panel_script.h"

#include <algorithm>
#include <tuple>

#include "game/game_manager_script.h"
#include "platform/app_context.h"
#include "platform/scene/label.h"
#include "platform/scene/screen.h"
#include "platform/scene/tween_manager.h"
#include "profile/settings.h"
#include "ui/table/table_look.h"
#include "ui/table/table_widgets.h"
#include "ui/table_scene_constants.h"

namespace zenarch {

// Initialisers run in the order the class declares its members, so m_pauseMenuObject has to be
// declared before the grids and the box that hang on it, and m_pauseButtonObject before its icon.
// The handlers below hold the table by reference, so it must outlive the panel's buttons.
PausePanelScript::PausePanelScript(std::string name, AppContext& context, GameManagerScript& table)
    : scene::Element(std::move(name)),
      m_context(context),
      m_table(table),
      m_pauseMenuObject(AddChild<scene::Element>(PAUSE_MENU)),
      m_pauseButtonObject(AddChild<scene::Button>(PAUSE_BUTTON)),
      m_pauseButtonIcon(m_pauseButtonObject.AddChild<scene::Sprite>("Icon", "PauseButton")),
      m_singlePlayer(m_pauseMenuObject.AddChild<scene::Grid>("SinglePlayerButtonGrid")),
      m_multiPlayer(m_pauseMenuObject.AddChild<scene::Grid>("MultiPlayerButtonGrid")),
      m_tournament(m_pauseMenuObject.AddChild<scene::Grid>("TournamentButtonGrid")),
      m_scoreSummaryGrid(m_pauseMenuObject.AddChild<ScoreTotalGridScript>("ScoreSummaryGrid", context)),
      m_settings(m_pauseMenuObject.AddChild<scene::Grid>("SettingsButtonGrid")),
      m_confirm(m_pauseMenuObject.AddChild<scene::Element>(CONFIRM_PANEL)) {
    const scene::Screen& screen = context.Get<scene::Screen>();
    // The sheet covers the screen and waits just below it.
    m_pauseMenuObject.SetSize(screen.Width(), screen.Height());
    m_pauseMenuObject.SetInteractive(true);
    table_look::AddBackground(m_pauseMenuObject, "PauseSheet_9Patch", {screen.Width(), screen.Height()});
    auto& title = m_pauseMenuObject.AddChild<scene::Label>("Title", context.Texts().Get("Pause"));
    table_look::StyleText(title, table_look::PANEL_TITLE_SIZE, table_look::TEXT_LIGHT);
    title.SetPosition(0, screen.Height() / 2 - table_look::PAUSE_TITLE_FROM_TOP);
    m_deployedLocalPosition = {0, 0};
    // The sheet is centred on its position, so moving it down by one screen height puts its top
    // edge on the screen's bottom edge, and the margin takes it further. On a screen 1080 high
    // with a margin of 20 it waits at -1100 and reaches up to -560, below the edge at -540.
    m_hiddenLocalPosition = {0, -screen.Height() - TableScene::PAUSE_HIDDEN_MARGIN};
    m_pauseMenuObject.SetPosition(m_hiddenLocalPosition);
    m_pauseMenuObject.SetActive(false);
    m_pauseMenuObject.SetDepth(5000);
    const float button = table_look::PAUSE_BUTTON_SIZE;
    m_pauseButtonObject.SetSize(button, button);
    m_pauseButtonObject.SetPosition(screen.Width() / 2 + table_look::PAUSE_BUTTON_FROM_TOP_RIGHT.x,
                                    screen.Height() / 2 + table_look::PAUSE_BUTTON_FROM_TOP_RIGHT.y);
    // The button is a sibling of the sheet and one step above its depth of 5000: it stays in view
    // over the open sheet and remains when the sheet is switched off.
    m_pauseButtonObject.SetDepth(5001);
    m_pauseButtonIcon.SetSize(button, button);
    m_pauseButtonObject.SetOnPress([&table] { table.TogglePause(); });
    // The three groups can share one place because SetupButtons leaves at most one of them active.
    for (scene::Grid* group : {&m_singlePlayer, &m_multiPlayer, &m_tournament}) {
        group->SetPosition(0, -table_look::PAUSE_BUTTONS_FROM_MIDDLE);
        group->SetContentPivot({0.5f, 0.5f});
        // A cell is 40 wider than its button, which leaves a gap of 40 between neighbours.
        group->SetCellWidth(TableScene::PANEL_BUTTON_SIZE.x + 40);
        group->SetCellHeight(TableScene::PANEL_BUTTON_SIZE.y);
        group->SetDepth(10);
    }
    m_scoreSummaryGrid.SetPosition(0, 60);
    m_scoreSummaryGrid.SetAvailableWidth(screen.Width() - 2 * table_look::SCORE_TABLE_INSET);
    AddButton(m_singlePlayer, "ResumeButton", "Resume", [&table] { table.TogglePause(); });
    // Restarting or leaving throws the game (or the round) away: the sheet asks first.
    const auto restart = [this, &table] {
        AskBefore("ConfirmRestart", [&table] { table.PauseRestartClick(); });
    };
    // Each of the three groups uses this one, while restarting is offered in the single-player
    // group alone.
    const auto leave = [this, &table] {
        AskBefore("ConfirmLeave", [&table] { table.PauseMainMenuClick(); });
    };
    AddButton(m_singlePlayer, "RestartButton", "Restart", restart);
    AddButton(m_singlePlayer, "MenuButton", "BackToMenu", leave);
    AddButton(m_multiPlayer, "ResumeButton", "Resume", [&table] { table.TogglePause(); });
    AddButton(m_multiPlayer, "MenuButton", "BackToMenu", leave);
    // The online table says what a bug report does (SetBugReportHandler).
    AddButton(m_multiPlayer, BUG_REPORT_BUTTON, "BugReport", [this] {
        // The handler is looked at when the button is pressed, so it may be set long after
        // construction. Until then a press does nothing, where calling an empty std::function
        // would throw.
        if (m_bugReport) m_bugReport();
    });
    AddButton(m_tournament, "ResumeButton", "Resume", [&table] { table.TogglePause(); });
    AddButton(m_tournament, "MenuButton", "BackToMenu", leave);
    // Going on is green, starting again blue, leaving red: the colour says what a press does.
    for (scene::Grid* group : {&m_singlePlayer, &m_multiPlayer, &m_tournament})
        for (const auto& child : group->Children())
            if (auto* b = child->As<scene::Button>())
                table_look::DressButton(*b,
                                        b->Name() == "ResumeButton" ? table_look::GREEN_BUTTON
                                        : b->Name() == "RestartButton" || b->Name() == BUG_REPORT_BUTTON
                                            ? table_look::BLUE_BUTTON
                                            : table_look::RED_BUTTON,
                                        TableScene::PANEL_BUTTON_SIZE, table_look::BUTTON_TEXT_SIZE);
    BuildSettingsRow();
    BuildConfirmPanel();
    context.Schedule().AddUpdate(Lifetime(), [this](double) { Update(); });
}

// Sound, the game's speed and the how-to-play page, between the scores and the buttons.
void PausePanelScript::BuildSettingsRow() {
    m_settings.SetPosition(0, -table_look::PAUSE_SETTINGS_FROM_MIDDLE);
    m_settings.SetContentPivot({0.5f, 0.5f});
    m_settings.SetCellWidth(TableScene::PANEL_BUTTON_SIZE.x + 40);
    m_settings.SetCellHeight(TableScene::PANEL_BUTTON_SIZE.y);
    m_settings.SetDepth(10);
    // The text given here is only a first filling: ShowSettings, at the end of this method, writes
    // the one that matches the stored setting. The same goes for the speed button.
    AddButton(m_settings, SOUND_BUTTON, "PauseSoundOn", [this] {
        // Settings are looked up through the active context, so the panel makes its own context
        // active first. Several apps can live in one process, as the bots of the online scenes do,
        // and without this the press could change and save another app's settings.
        AppContext::Scope active(m_context);
        Settings& settings = Settings::Current(AppContext::Active());
        settings.IsSoundEnabled = !settings.IsSoundEnabled;
        Settings::Save(AppContext::Active());
        m_context.Sound().SetVolume(settings.IsSoundEnabled ? 1.0f : 0.0f);
        ShowSettings();
    });
    AddButton(m_settings, SPEED_BUTTON, "PauseSpeed", [this] {
        AppContext::Scope active(m_context);
        Settings& settings = Settings::Current(AppContext::Active());
        settings.GameSpeed = Settings::NextChosenSpeed(settings.GameSpeed);
        Settings::Save(AppContext::Active());
        // ApplyGameSpeed takes no argument, so the new speed must already be in the settings when
        // it is called.
        m_table.ApplyGameSpeed();
        ShowSettings();
    });
    AddButton(m_settings, HOW_TO_PLAY_BUTTON, "HowToPlay", [this] {
        if (m_howToPlay) m_howToPlay();
    });
    for (const auto& child : m_settings.Children())
        if (auto* b = child->As<scene::Button>())
            table_look::DressButton(*b, table_look::BLUE_BUTTON, TableScene::PANEL_BUTTON_SIZE,
                                    table_look::BUTTON_TEXT_SIZE);
    // Comes last because it finds the buttons by name, and they must exist by then.
    ShowSettings();
}

// Rewrites the row from the stored settings and keeps no copy of its own. It must therefore run
// after each change to them, when the sheet opens and when the button set changes.
void PausePanelScript::ShowSettings() {
    AppContext::Scope active(m_context);
    const Settings& settings = Settings::Current(AppContext::Active());
    const Localization& texts = m_context.Texts();
    static constexpr const char* SPEEDS[] = {"SpeedSlow", "SpeedMedium", "SpeedFast"};
    // The stored speed is an index into SPEEDS, held to the last entry so that a larger value
    // cannot read past the array: 0 gives SpeedSlow, 2 gives SpeedFast, and a 7 is cut to 2.
    const auto speed = std::min(static_cast<std::size_t>(settings.GameSpeed), std::size(SPEEDS) - 1);
    if (auto* sound = m_settings.Find<scene::Button>(SOUND_BUTTON))
        table_look::SetButtonText(*sound,
                                  texts.Get(settings.IsSoundEnabled ? "PauseSoundOn" : "PauseSoundOff"),
                                  table_look::BUTTON_TEXT_SIZE);
    if (auto* pace = m_settings.Find<scene::Button>(SPEED_BUTTON)) {
        table_look::SetButtonText(*pace, texts.GetFormatted("PauseSpeed", {texts.Get(SPEEDS[speed])}),
                                  table_look::BUTTON_TEXT_SIZE);
        // An online table keeps the room's pace.
        pace->SetActive(m_buttonSet != TableButtonSet::Multiplayer);
        // The speed button may just have come or gone, so the row is laid out again.
        m_settings.Reposition();
    }
}

// A small box over the sheet: the question, Yes and No.
void PausePanelScript::BuildConfirmPanel() {
    m_confirm.SetDepth(50);
    m_confirm.SetSize(table_look::CONFIRM_PANEL_SIZE);
    m_confirm.SetInteractive(true);
    table_look::AddBackground(m_confirm, table_look::PANEL_FRAME, table_look::CONFIRM_PANEL_SIZE);
    auto& question = m_confirm.AddChild<scene::Label>("Question");
    table_look::StyleText(question, table_look::PANEL_TEXT_SIZE, table_look::TEXT_LIGHT);
    question.SetWrapWidth(table_look::CONFIRM_PANEL_SIZE.x - 100);
    question.SetPosition(0, 50);
    // Distance of each button's centre from the middle of the box. For a button 300 wide it is 150
    // + 30 = 180, so each inner edge lies 30 from the middle and the gap between the buttons is
    // 60.
    const float apart = TableScene::PANEL_BUTTON_SIZE.x / 2 + 30;
    // Both tuples must have exactly the same element types, since the braced list deduces a single
    // type for them.
    for (const auto& [name, key, x, sprite] :
         {std::tuple{CONFIRM_YES, "Yes", -apart, table_look::RED_BUTTON},
          std::tuple{CONFIRM_NO, "No", apart, table_look::GREEN_BUTTON}}) {
        auto& button = m_confirm.AddChild<scene::Button>(name);
        button.AddChild<scene::Label>("Label", m_context.Texts().Get(key));
        table_look::DressButton(button, sprite, TableScene::PANEL_BUTTON_SIZE, table_look::BUTTON_TEXT_SIZE);
        button.SetPosition(x, -70);
    }
    // The action is moved into a local before it runs. It may lead to SetVisibility(false), which
    // clears m_confirmed, and a function still held there would be destroyed in the middle of its
    // own call.
    m_confirm.Find<scene::Button>(CONFIRM_YES)->SetOnPress([this] {
        m_confirm.SetActive(false);
        if (const auto action = std::move(m_confirmed)) action();
    });
    m_confirm.Find<scene::Button>(CONFIRM_NO)->SetOnPress([this] {
        m_confirm.SetActive(false);
        m_confirmed = nullptr;
    });
    m_confirm.SetActive(false);
}

// There is one box and one waiting action, so a new question replaces the one before it. Nothing
// runs here: Yes runs the action, while No or closing the sheet drops it.
void PausePanelScript::AskBefore(const char* questionKey, std::function<void()> action) {
    m_confirm.Find<scene::Label>("Question")->SetText(m_context.Texts().Get(questionKey));
    m_confirmed = std::move(action);
    m_confirm.SetActive(true);
}

// The button comes back undressed; the callers colour whole groups afterwards. Yes and No are not
// made here and so lack the check on a closing sheet, but SetVisibility hides their box as soon as
// the sheet starts down.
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
    // A question left open goes with the sheet: reopened, the sheet asks nothing.
    if (!isVisible) {
        m_confirm.SetActive(false);
        m_confirmed = nullptr;
    } else {
        // The settings and the bug report handler may have changed while the sheet was down, so
        // its texts and buttons are brought up to date before it is seen.
        ShowSettings();
        ShowBugReportButton();
    }
    // The sheet must be active before it slides in, but on the way out it stays active until the
    // slide has ended, or it would vanish at once.
    if (isVisible) m_pauseMenuObject.SetActive(true);
    m_context.Get<scene::TweenManager>().Move(
        m_pauseMenuObject, isVisible ? m_deployedLocalPosition : m_hiddenLocalPosition,
        TableScene::PAUSE_MOVE_DURATION,
        scene::TweenOptions().Ease(table_look::PAUSE_SHEET_EASING).OnComplete([this] {
            // The flag is read when the slide ends, not when it starts. If the sheet has been
            // opened again in the meantime, the end of an older slide down does not switch it off.
            if (!m_isPauseVisible) m_pauseMenuObject.SetActive(false);
        }));
    // Changes at the start of the slide and not at its end, so the sheet's buttons go dead while
    // it is still on its way down.
    m_isPauseVisible = isVisible;
}

void PausePanelScript::SetupButtons(TableButtonSet set) {
    // Stored before ShowSettings runs, which reads it to decide whether the speed button is shown.
    m_buttonSet = set;
    ShowSettings();
    m_singlePlayer.SetActive(set == TableButtonSet::Local);
    m_multiPlayer.SetActive(set == TableButtonSet::Multiplayer);
    ShowBugReportButton();
    m_tournament.SetActive(set == TableButtonSet::Tournament);
}

// The bug report is offered only when the options ask for it and an online table takes it.
void PausePanelScript::ShowBugReportButton() {
    AppContext::Scope active(m_context);
    if (auto* bugReport = m_multiPlayer.Find<scene::Button>(BUG_REPORT_BUTTON))
        bugReport->SetActive(m_bugReport && Settings::Current(AppContext::Active()).BugReportEnabled);
    // Closes up or widens the group after the button has been hidden or shown.
    m_multiPlayer.Reposition();
}

// The icon is taken from the flag on each update, so it is right whichever way the sheet was
// opened or closed.
void PausePanelScript::Update() {
    m_pauseButtonIcon.SetSpriteName(m_isPauseVisible ? "CloseButton" : "PauseButton");
}

}  // namespace zenarch
