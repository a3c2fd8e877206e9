// Whole games played at once, every seat a computer player, with nothing shown and no
// delay: the other tables of a tournament round, and zenarch-sim.
#include "core/card_order.h"
#include "core/deck.h"
#include "game/game_manager_script.h"
#include "platform/app_context.h"
#include "profile/kovo_player.h"
#include "profile/settings.h"

namespace zenarch {

// The seats of the configured table, each with a player: a tournament's table scene made
// them already, a tool has none. Players made here draw from the random source, so a tool
// that replays seeds calls this before seeding.
void GameManagerScript::SetupSimulationSeats() {
    if (static_cast<int>(m_players.size()) != PlayerCount()) BuildSeatList();
    for (int i = 0; i < PlayerCount(); ++i) {
        GorlakPlayerScript& seat = PlayerAt(i);
        if (seat.PlayerData) continue;
        GorlakPlayer player = GorlakPlayer::ComputerPlayer(i, false, m_context.Random(),
                                                           Settings::Current().GorlakPlayersNames);
        player.IsHuman = i == LOCAL_HUMAN_PLAYER_VISUAL_INDEX;
        seat.Setup(std::move(player), false);
    }
}

std::vector<RoundScore> GameManagerScript::SimulateGame() {
    SetupSimulationSeats();
    m_simulation.isGameSimulation = true;
    m_simulation.stopped = false;
    Deck::Init();
    m_simulation.simulatedScores.clear();
    m_flow.gameScores.clear();
    m_simulation.steps.clear();
    InitSimulation();
    m_simulation.isGameSimulation = false;
    return m_simulation.simulatedScores;
}

void GameManagerScript::InitSimulation() {
    const int players = PlayerCount();
    m_flow.dealerVisualIndex = m_context.Random().Range(0, players);
    SetCurrentPlayerVisualIndex(m_flow.dealerVisualIndex + 1);
    for (GorlakPlayerScript* seat : m_players) {
        seat->Reset();
        seat->Passed = false;
        seat->LastRank = -1;
    }
    // Nothing of an earlier game at this table (a last player, a used skip) reaches this one.
    m_pli = PliState{};
    m_pli.ranks.assign(static_cast<std::size_t>(players), -1);
    m_context.Get<CardOrderState>().SetRevolution(false);
    m_pli.pliIndex = 0;
    m_exchange = ExchangeState{};
    InitTimers();
    PlayerAt(m_flow.dealerVisualIndex).SetDealer();
    SetGameState(GameState::DEAL);
    RunSimulationSteps();
}

void GameManagerScript::StopSimulation() {
    m_simulation.stopped = true;
    m_simulation.steps.clear();
}

void GameManagerScript::RunAtOnce(SimulationStep step) {
    if (!m_simulation.stopped) m_simulation.steps.push_back(step);
}

void GameManagerScript::RunSimulationSteps() {
    while (!m_simulation.steps.empty()) {
        const SimulationStep step = m_simulation.steps.front();
        m_simulation.steps.pop_front();
        switch (step) {
            case SimulationStep::NextPlayerPlay:
                NextPlayerPlay();
                break;
            case SimulationStep::EndPli:
                EndPli();
                break;
            case SimulationStep::ProceedToCardsExchange:
                ProceedToCardsExchange();
                break;
            case SimulationStep::EndDeal:
                EndDeal();
                break;
            case SimulationStep::StartNextRound:
                StartNextRound();
                break;
        }
    }
}

}  // namespace zenarch
