// The scores step at the end of every round: totals, the end of the game, the winners, the
// tokens won, the score panel and the saved game.
#include <algorithm>
#include <string>

#include "game/game_manager_script.h"
#include "game/game_save.h"
#include "platform/app_context.h"
#include "profile/kovo_player.h"
#include "profile/tokens_data.h"

namespace zenarch {

std::vector<int> GameManagerScript::GetGameTotalScore() const {
    const int players = PlayerCount();
    std::vector<int> totals(static_cast<std::size_t>(players), 0);
    for (const RoundScore& round : m_flow.gameScores)
        for (int g = 0; g < players && g < static_cast<int>(round.Ranks.size()); ++g)
            totals[static_cast<std::size_t>(g)] +=
                RoundScore::PointsOf(round.Ranks[static_cast<std::size_t>(g)], players);
    return totals;
}

std::vector<int> GameManagerScript::GetWinners() const {
    const std::vector<int> totals = GetGameTotalScore();
    std::vector<int> winners;
    if (totals.empty()) return winners;
    const int best = *std::max_element(totals.begin(), totals.end());
    for (int g = 0; g < static_cast<int>(totals.size()); ++g)
        if (totals[static_cast<std::size_t>(g)] == best) winners.push_back(g);
    return winners;
}

std::vector<std::string> GameManagerScript::GetPlayerNames() const {
    std::vector<std::string> names;
    for (int g = 0; g < PlayerCount(); ++g) names.push_back(PlayerOfGameIndex(g).Name());
    return names;
}

// The game ends once its round limit is reached (a limit already passed, which only a
// damaged configuration could give, ends it too rather than play on for ever).
bool GameManagerScript::IsGameOver() const {
    return static_cast<int>(m_flow.gameScores.size()) >= GameLimit();
}

void GameManagerScript::SetupScores() {
    const std::vector<int> totals = GetGameTotalScore();
    const bool over = IsGameOver();
    if (over) EndOfGame(totals);
    if (!m_pacer->IsWatched()) {
        // Nothing is shown: a simulated game goes straight on to its next round.
        if (!over) m_pacer->Now(TableStep::StartNextRound);
        return;
    }
    std::string winnerName;
    if (!m_pli.ranks.empty() && m_pli.ranks.front() >= 0)
        winnerName = PlayerOfGameIndex(m_pli.ranks.front()).Name();
    if (over) {
        winnerName.clear();
        for (const int g : GetWinners()) {
            if (!winnerName.empty()) winnerName += ',';
            winnerName += PlayerOfGameIndex(g).Name();
        }
    }
    const std::vector<std::string> names = GetPlayerNames();
    const TableButtonSet set = IsTournamentGame() ? TableButtonSet::Tournament
                               : IsOnlineGame()   ? TableButtonSet::Multiplayer
                                                  : TableButtonSet::Local;
    m_display->ShowScores(names, m_flow.gameScores, totals, over, set, winnerName);
    m_display->SetPauseScores(names, m_flow.gameScores, totals);
    if (over) return;
    if (IsOnlineGame()) {
        if (m_timers.roundScoreTimer) m_timers.roundScoreTimer->StartTimer();
        if (m_onlineSeam) m_onlineSeam->OnScoresShown(*this, false);
        return;
    }
    if (IsTournamentGame()) {
        if (m_tournamentSeam) m_tournamentSeam->OnRoundScored(*this);
        return;
    }
    GameSave::SetupAndSaveQuickPlay(*this);
}

void GameManagerScript::EndOfGame(const std::vector<int>& totals) {
    if (m_listener) m_listener->OnGameEnd(totals, GetWinners());
    if (IsGameSimulation()) return;
    m_display->SetPauseVisible(false);
    GameActionTimer::SetGamePaused(m_context, false);
    m_display->ShowPauseButton(false);
    if (IsOnlineGame()) {
        if (m_onlineSeam) m_onlineSeam->OnScoresShown(*this, true);
        return;
    }
    if (IsTournamentGame()) {
        if (m_tournamentSeam) m_tournamentSeam->OnGameOver(*this);
        return;
    }
    CreditTokens();
    // A finished game is not offered for continuing.
    GameSave::ResetQuickPlayGameSave(m_context);
}

void GameManagerScript::CreditTokens() {
    const std::vector<int> winners = GetWinners();
    const bool humanWins = std::find(winners.begin(), winners.end(), LocalPlayerGameIndex()) != winners.end();
    const int gain = TokensData::GetSinglePlayerTokenGain(GameLimit(), humanWins);
    KovoPlayer::AddTokens(gain);
    m_display->ShowTokenGain(gain);
}

}  // namespace zenarch
