#pragma once

#include <string>
#include <vector>

#include "game/table_display.h"
#include "platform/scene/button.h"
#include "platform/scene/grid.h"
#include "platform/scene/label.h"
#include "platform/scene/panel.h"
#include "ui/score_total_grid_script.h"

namespace zenarch {

class AppContext;
class GameManagerScript;

// The score panel after every round and at the end of the game: the table of titles and
// totals, the title, and the buttons for the situation (continue after a round; a new game
// or the menus at the end of an offline game; the menus at the end of an online one).
class ScoreTotalScript : public scene::Panel {
public:
    static constexpr const char* CONTINUE_BUTTON = "ContinueButton";
    static constexpr const char* NEW_GAME_BUTTON = "NewGameButton";
    static constexpr const char* MENU_BUTTON = "MenuButton";
    static constexpr const char* NEXT_STEP_BUTTON = "NextStepButton";

    ScoreTotalScript(std::string name, AppContext& context, GameManagerScript& table);

    void SetupAndShow(const std::vector<std::string>& names, const std::vector<RoundScore>& ranks,
                      const std::vector<int>& totalScores, bool isEndOfGame, TableButtonSet endOfGameSet,
                      const std::string& winnerName);
    void ClearScores() { m_grid.Clear(); }
    // Closes with the panel's animation.
    void Hide();

    scene::Label& TitleLabel() { return m_titleLabel; }
    ScoreTotalGridScript& ScoreSummaryGrid() { return m_grid; }
    scene::Grid& EndOfRoundButtonsGrid() { return m_endOfRound; }
    scene::Grid& EndOfOfflineGameButtonsGrid() { return m_endOfOfflineGame; }
    scene::Grid& EndOfOnlineGameButtonsGrid() { return m_endOfOnlineGame; }
    scene::Grid& EndOfGameTournoiButtonsGrid() { return m_endOfTournamentGame; }

private:
    void FitTitle();
    scene::Button& AddButton(scene::Grid& group, const char* name, const char* textKey,
                             std::function<void()> press);

    AppContext& m_context;
    scene::Label& m_titleLabel;
    ScoreTotalGridScript& m_grid;
    scene::Grid& m_endOfRound;
    scene::Grid& m_endOfOfflineGame;
    scene::Grid& m_endOfOnlineGame;
    scene::Grid& m_endOfTournamentGame;
};

}  // namespace zenarch
