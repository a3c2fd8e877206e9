// Whole games played at once, every seat a computer player, with nothing shown and no
// delay: the other tables of a tournament round, and zenarch-sim.
#include "core/card_order.h"
#include "core/deck.h"
#include "game/game_manager_script.h"
#include "platform/app_context.h"
#include "profile/kovo_player.h"

namespace zenarch {

// The seats of the configured table, each with a player: a tournament's table scene made
// them already, a tool has none. Players made here draw from the random source, so a tool
// that replays seeds calls this before seeding.
void GameManagerScript::SetupSimulationSeats() {
    if (static_cast<int>(m_players.size()) != PlayerCount()) BuildSeatList();
    for (int i = 0; i < PlayerCount(); ++i) {
        GorlakPlayerScript& seat = PlayerAt(i);
        if (seat.PlayerData) continue;
        GorlakPlayer player = GorlakPlayer::ComputerPlayer(i, false);
        player.IsHuman = i == LOCAL_HUMAN_PLAYER_VISUAL_INDEX;
        seat.Setup(std::move(player), false);
    }
}

std::vector<RoundScore> GameManagerScript::SimulateGame() {
    SetupSimulationSeats();
    m_pacer = &m_atOncePacer;
    m_atOncePacer.Clear();
    Deck::Init();
    m_simulation.simulatedScores.clear();
    m_flow.gameScores.clear();
    InitSimulation();
    m_atOncePacer.RunSteps();
    m_pacer = &m_timedPacer;
    return m_simulation.simulatedScores;
}

// A new game at once: the deck is already shuffled (before the dealer is drawn, which the
// seeds of recorded games rely on); nothing of an earlier game at this table (a last player,
// a used skip, an exchange under way) reaches this one.
void GameManagerScript::InitSimulation() {
    m_flow.dealerVisualIndex = m_context.Random().Range(0, PlayerCount());
    for (GorlakPlayerScript* seat : m_players) {
        seat->Passed = false;
        seat->LastRank = -1;
    }
    m_pli = PliState{};
    m_exchange = ExchangeState{};
    InitRound(RoundDeck::AlreadyShuffled);
}

}  // namespace zenarch
