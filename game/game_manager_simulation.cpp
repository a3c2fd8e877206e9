// Whole games played at once, every seat a computer player, with nothing shown and no
// delay: the other tables of a tournament round, and zenarch-sim.
#include <string>

#include "core/card_order.h"
#include "core/deck.h"
#include "core/rules.h"
#include "game/game_manager_script.h"
#include "platform/app_context.h"
#include "players/fast_simulated_game.h"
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
        GorlakPlayer player =
            GorlakPlayer::ComputerPlayer(i, false, m_context.Random(), Settings::Current().GorlakPlayersNames);
        player.IsHuman = i == LOCAL_HUMAN_PLAYER_VISUAL_INDEX;
        seat.Setup(std::move(player), false);
    }
}

std::vector<RoundScore> GameManagerScript::SimulateGame() {
    SetupSimulationSeats();
    // Nobody watches and nobody chooses but the standard player: the compact round plays
    // the same game far faster.
    if (m_simulation.fastWhenUnobserved && !m_listener && !m_turnChooser && !m_giftChooser)
        return SimulateFast();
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

// Leaves the table as the full simulation leaves it where anyone reads it: the rounds, the
// seats' last places, the dealer, the last round's order and the state.
std::vector<RoundScore> GameManagerScript::SimulateFast() {
    const int players = PlayerCount();
    const FastGameResult game = PlayFastGame(players, GameLimit(), Rules::Current(), m_context.Random());
    m_flow.gameScores.clear();
    for (const auto& places : game.places) {
        RoundScore score;
        for (int g = 0; g < players; ++g) score.Ranks.push_back(places[static_cast<std::size_t>(g)]);
        m_flow.gameScores.push_back(std::move(score));
    }
    m_simulation.simulatedScores = m_flow.gameScores;
    m_flow.dealerVisualIndex = (game.firstDealer + static_cast<int>(game.places.size()) - 1) % players;
    if (!game.places.empty()) {
        m_pli.ranks.assign(static_cast<std::size_t>(players), -1);
        for (int g = 0; g < players; ++g) {
            const int place = game.places.back()[static_cast<std::size_t>(g)];
            PlayerAt(g).LastRank = place;
            if (place >= 0 && place < players) m_pli.ranks[static_cast<std::size_t>(place)] = g;
        }
    }
    if (game.stalledRounds > 0 && m_context.Log().Enabled())
        m_context.Log().Write("Simulated rounds stopped without an end: " +
                              std::to_string(game.stalledRounds));
    m_flow.currentGameState = GameState::SCORE;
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

void GameManagerScript::StopSimulation() { m_atOncePacer.Stop(); }

bool GameManagerScript::SimulationStopped() const { return m_atOncePacer.Stopped(); }

}  // namespace zenarch
