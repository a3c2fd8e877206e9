#pragma once

#include "game/table_display.h"
#include "platform/scene/button.h"
#include "platform/scene/element.h"
#include "platform/scene/grid.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "ui/score_total_grid_script.h"

namespace zenarch {

class AppContext;
class GameManagerScript;

// The pause sheet that slides up over the whole table with the running scores and the
// buttons of the kind of game, and the pause button that opens and closes it.
class PausePanelScript : public scene::Element {
public:
    static constexpr const char* PAUSE_BUTTON = "PauseButton";
    static constexpr const char* PAUSE_MENU = "PauseMenu";
    static constexpr const char* SOUND_BUTTON = "SoundButton";
    static constexpr const char* SPEED_BUTTON = "SpeedButton";
    static constexpr const char* HOW_TO_PLAY_BUTTON = "HowToPlayButton";
    static constexpr const char* BUG_REPORT_BUTTON = "BugReportButton";
    static constexpr const char* CONFIRM_PANEL = "ConfirmPanel";
    static constexpr const char* CONFIRM_YES = "YesButton";
    static constexpr const char* CONFIRM_NO = "NoButton";

    PausePanelScript(std::string name, AppContext& context, GameManagerScript& table);

    void SetVisibility(bool isVisible);
    bool IsPauseVisible() const { return m_isPauseVisible; }
    void ShowButton() { m_pauseButtonObject.SetActive(true); }
    void HideButton() { m_pauseButtonObject.SetActive(false); }
    void SetupButtons(TableButtonSet set);
    void SetupScores(const std::vector<std::string>& names, const std::vector<RoundScore>& rounds,
                     const std::vector<int>& totals) {
        m_scoreSummaryGrid.Setup(names, rounds, totals);
    }
    void ClearScores() { m_scoreSummaryGrid.Clear(); }

    scene::Element& PauseMenuObject() { return m_pauseMenuObject; }
    scene::Button& PauseButtonObject() { return m_pauseButtonObject; }
    scene::Grid& SinglePlayerButtonGrid() { return m_singlePlayer; }
    scene::Grid& SettingsButtonGrid() { return m_settings; }
    // What the how-to-play button opens (the table scene's page).
    void SetHowToPlayHandler(std::function<void()> handler) { m_howToPlay = std::move(handler); }
    // What the online group's bug-report button does; without one the button stays hidden.
    void SetBugReportHandler(std::function<void()> handler) {
        m_bugReport = std::move(handler);
        ShowBugReportButton();
    }
    scene::Grid& MultiPlayerButtonGrid() { return m_multiPlayer; }
    // The question asked before a press throws the game away; Yes runs `action`.
    void AskBefore(const char* questionKey, std::function<void()> action);
    scene::Element& ConfirmPanel() { return m_confirm; }

private:
    scene::Button& AddButton(scene::Grid& group, const char* name, const char* textKey,
                             std::function<void()> press);
    void Update();
    void BuildSettingsRow();
    void BuildConfirmPanel();
    void ShowSettings();
    void ShowBugReportButton();

    AppContext& m_context;
    GameManagerScript& m_table;
    scene::Element& m_pauseMenuObject;
    scene::Button& m_pauseButtonObject;
    scene::Sprite& m_pauseButtonIcon;
    scene::Grid& m_singlePlayer;
    scene::Grid& m_multiPlayer;
    scene::Grid& m_tournament;
    ScoreTotalGridScript& m_scoreSummaryGrid;
    scene::Grid& m_settings;
    scene::Element& m_confirm;
    std::function<void()> m_howToPlay;
    std::function<void()> m_confirmed;
    std::function<void()> m_bugReport;
    TableButtonSet m_buttonSet = TableButtonSet::Local;
    scene::Vec2 m_hiddenLocalPosition;
    scene::Vec2 m_deployedLocalPosition;
    bool m_isPauseVisible = false;
};

}  // namespace zenarch
