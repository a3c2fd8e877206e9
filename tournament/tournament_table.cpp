#include "tournament/tournament_table.h"

#include <fmt/format.h>

#include "game/game_manager_script.h"
#include "game/game_save.h"
#include "platform/app_context.h"
#include "profile/session.h"
#include "tournament/tournoi_manager_script.h"

namespace zenarch {

int TournamentTable::LocalPlayerTournamentGameIndex() {
    // Asked when a table starts: nothing of an earlier table's next step carries over.
    m_lifetime.Reset();
    m_nextStepTaken = false;
    m_simulating = false;
    return TournoiManagerScript::Instance().GetHumanPlayerIndexInTable();
}

GorlakPlayer TournamentTable::PlayerRecord(int tournamentGameIndex, bool isHuman) {
    TournoiManagerScript& manager = TournoiManagerScript::Instance();
    const std::vector<TournoiMirloPlayer> players = manager.GetTablePlayers(manager.HumanPlayerTableIndex());
    GorlakPlayer player;
    player.GameIndex = tournamentGameIndex;
    player.IsHuman = isHuman;
    if (tournamentGameIndex >= 0 && tournamentGameIndex < static_cast<int>(players.size()))
        player.KovoData = players[static_cast<std::size_t>(tournamentGameIndex)].PlayerData();
    return player;
}

void TournamentTable::OnRoundScored(GameManagerScript&) {
    // Nothing is stored during the game: an interrupted table plays again from its first deal.
}

void TournamentTable::OnGameOver(GameManagerScript&) { m_nextStepTaken = false; }

void TournamentTable::StartBackgroundSimulation(GameManagerScript&) {
    // Simulated tables are played by NextStep's routine on the human's table controller.
}

std::vector<RoundScore> TournamentTable::TableDeals(const std::vector<RoundScore>& gameScores) {
    std::vector<RoundScore> deals;
    for (const RoundScore& played : gameScores) {
        RoundScore deal;
        deal.Ranks = played.Ranks;
        deals.push_back(std::move(deal));
    }
    return deals;
}

void TournamentTable::NextStep(GameManagerScript& table) {
    if (m_nextStepTaken || m_simulating || !table.IsGameOver()) return;
    m_nextStepTaken = true;
    table.Display().ShowTournamentLoadingPanel();
    TournoiManagerScript& manager = TournoiManagerScript::Instance();
    manager.ProcessTableResult(manager.HumanPlayerTableIndex(), TableDeals(table.GameScores()));
    SimulateTableScores();
}

void TournamentTable::SimulateTableScores() {
    m_simulating = true;
    m_lifetime.Reset();
    m_context.Schedule().Invoke(m_lifetime, "SimulateTableScores", SIMULATION_START_DELAY, [this] {
        SimulateFrom(0, TournoiManagerScript::Instance().HumanPlayerTableIndex());
    });
}

// One table per frame; the table scene may have gone meanwhile (the app closing), and then
// the round is simply played again on continuation.
void TournamentTable::SimulateFrom(int tableIndex, int humanTable) {
    if (!m_context.Has<GameManagerScript>()) {
        m_simulating = false;
        return;
    }
    TournoiManagerScript& manager = TournoiManagerScript::Instance();
    if (tableIndex == humanTable) ++tableIndex;
    if (tableIndex >= static_cast<int>(TournoiGameData::Current().Tables.size())) return FinishSimulation();
    GameManagerScript& table = m_context.Get<GameManagerScript>();
    manager.ProcessTableResult(tableIndex, table.SimulateGame());
    m_context.Schedule().Invoke(m_lifetime, "SimulateTableScores", 0.0,
                                [this, tableIndex, humanTable] { SimulateFrom(tableIndex + 1, humanTable); });
}

void TournamentTable::FinishSimulation() {
    m_simulating = false;
    Session::Current().TargetMenu = ROUND_RESULTS_MENU;
    GameSave::ResetTournamentGameSave(m_context);
    m_context.Get<GameManagerScript>().GoToMenu();
}

}  // namespace zenarch
