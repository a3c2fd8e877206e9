#pragma once

#include <vector>

#include "core/round_score.h"
#include "game/table_seams.h"
#include "platform/lifetime.h"

namespace zenarch {

class AppContext;

// The tournament side of the human's table: who sits at each seat, the next step after the
// game (scoring the table, then simulating every other table, one per frame, behind the
// waiting panel), and the way back to the round results.
//
// A table game interrupted by the end of the process or a return to the menus is played
// again from its first deal: nothing of the game is stored, the tournament record only
// changes with the round results' next command. (The saved-game record has no tournament
// round, so a saved table could not be told apart from one of an earlier round.)
class TournamentTable : public TournamentTableSeam {
public:
    // The menu the menus open after the simulation (the round results).
    static constexpr int ROUND_RESULTS_MENU = 15;
    static constexpr double SIMULATION_START_DELAY = 0.3;

    explicit TournamentTable(AppContext& context) : m_context(context) {}

    // -1 when the record seats no human: the table does not start.
    int LocalPlayerTournamentGameIndex() override;
    GorlakPlayer PlayerRecord(int tournamentGameIndex, bool isHuman) override;
    void OnRoundScored(GameManagerScript& table) override;
    void OnGameOver(GameManagerScript& table) override;
    void StartBackgroundSimulation(GameManagerScript& table) override;
    // Acts once per game: a second press would score the table twice.
    void NextStep(GameManagerScript& table) override;

    // The tables played so far by the running simulation, and whether one is running.
    bool IsSimulating() const { return m_simulating; }

    // The deals of a table's game as the tournament scores them: each deal's places by seat.
    static std::vector<RoundScore> TableDeals(const std::vector<RoundScore>& gameScores);

private:
    void SimulateTableScores();
    void SimulateFrom(int tableIndex, int humanTable);
    void FinishSimulation();

    AppContext& m_context;
    LifetimeToken m_lifetime;
    bool m_nextStepTaken = false;
    bool m_simulating = false;
};

}  // namespace zenarch
