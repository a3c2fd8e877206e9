// Seat indices. Every peer of a table shares the game index of a seat (0 is the room's
// creator); the visual index is the seat's place on this device (0 is the local human).
// Offline the human is game index 0 and the two coincide.
#include <string>

#include "core/game_configuration.h"
#include "game/game_manager_script.h"
#include "game/seat_index_checks.h"
#include "platform/app_context.h"

namespace zenarch {

// Turns seat numbers shared by a table into places on this device and back, by adding or
// subtracting the local human's game index and wrapping at the configured player count. The
// current and dealer seats are stored in m_flow as visual indices, so their setters also move the
// marks carried by the seat objects. The local index is read afresh on each conversion, so setting
// it shifts later results while the stored visual indices stay put. Tournament conversions use an
// offset of their own.
GorlakPlayerScript* GameManagerScript::LocalHumanPlayer() {
    return m_players.empty() ? nullptr : m_players.front();
}

// Gives -1 while the human's seat has no PlayerData.
std::int32_t GameManagerScript::LocalPlayerGameIndex() const {
    if (IsGameSimulation()) return 0;
    const GorlakPlayerScript& human = *m_seatObjects.front();
    return human.PlayerData ? human.PlayerData->GameIndex : -1;
}

void GameManagerScript::SetLocalPlayerGameIndex(std::int32_t gameIndex) {
    GorlakPlayerScript& human = *m_seatObjects.front();
    if (!human.PlayerData) return;
    human.PlayerData->GameIndex = gameIndex;
    if (m_context.Log().Enabled())
        m_context.Log().UsageEvent("LocalPlayerGameIndex", {{"index", std::to_string(gameIndex)}});
}

// Indices from other peers are checked before they get here (IsGameIndexOnTable); one that
// is off the table all the same is a fault of this program, logged, and folded onto the table
// so that no seat lookup reads past the seats.
int GameManagerScript::GetLocalVisualIndex(int gameIndex) const {
    const int players = PlayerCount();
    // With no players there is nothing to wrap around, and the modulo below would divide by zero.
    if (players <= 0) return 0;
    if (const auto visual = CheckedVisualIndex(gameIndex, LocalPlayerGameIndex(), players)) return *visual;
    const int visual = gameIndex - LocalPlayerGameIndex();
    m_context.Log().Write("Local visual index wrong, RemoteGameIndex: " + std::to_string(gameIndex) +
                          " VisualIndex:" + std::to_string(visual));
    // In C++ the remainder keeps the sign of the dividend, hence the second step: at four seats a
    // difference of -5 gives -1, then 3.
    return ((visual % players) + players) % players;
}

int GameManagerScript::GetGameIndex(int visualIndex) const {
    int gameIndex = visualIndex + LocalPlayerGameIndex();
    // One subtraction is enough only while both terms lie below the player count: at four seats,
    // visual 3 with local index 2 gives 5, then 1.
    if (gameIndex >= PlayerCount()) gameIndex -= PlayerCount();
    return gameIndex;
}

int GameManagerScript::CurrentPlayerGameIndex() const {
    const int players = PlayerCount();
    if (players <= 0) return 0;
    return (m_flow.currentPlayerVisualIndex + LocalPlayerGameIndex() + players) % players;
}

void GameManagerScript::SetCurrentPlayerVisualIndex(int visualIndex) {
    const int players = PlayerCount();
    if (players <= 0) return;
    // Must run before the index changes, because CurrentPlayer() looks the seat up through it.
    if (GorlakPlayerScript* previous = CurrentPlayer()) previous->SetIsCurrentlyPlaying(false);
    m_flow.currentPlayerVisualIndex = ((visualIndex % players) + players) % players;
    if (GorlakPlayerScript* current = CurrentPlayer()) current->SetIsCurrentlyPlaying(true);
}

void GameManagerScript::SetDealerVisualIndex(int visualIndex) {
    const int players = PlayerCount();
    if (players <= 0) return;
    // Tested against the seat list, not the player count, because PlayerAt does not check its
    // index.
    if (m_flow.dealerVisualIndex >= 0 && m_flow.dealerVisualIndex < static_cast<int>(m_players.size()))
        PlayerAt(m_flow.dealerVisualIndex).IsDealer = false;
    m_flow.dealerVisualIndex = ((visualIndex % players) + players) % players;
    if (m_flow.dealerVisualIndex < static_cast<int>(m_players.size()))
        PlayerAt(m_flow.dealerVisualIndex).SetDealer();
}

GorlakPlayerScript* GameManagerScript::CurrentPlayer() {
    const int visual = m_flow.currentPlayerVisualIndex;
    if (visual < 0 || visual >= static_cast<int>(m_players.size())) return nullptr;
    return m_players[static_cast<std::size_t>(visual)];
}

// In a simulated game visual seat 0 is a computer player, so it is never the human's turn.
bool GameManagerScript::IsLocalHumanPlayerTurn() const {
    return m_flow.currentPlayerVisualIndex == LOCAL_HUMAN_PLAYER_VISUAL_INDEX && !IsGameSimulation();
}

bool GameManagerScript::HumanMayAct() const {
    if (m_flow.currentGameState != GameState::GAME || !IsLocalHumanPlayerTurn() || DebugAutoPlay)
        return false;
    // The empty test has to precede PlayerAt, which would otherwise index an empty list.
    if (m_players.empty() || m_pli.turnWasAlreadyJumped) return false;
    const GorlakPlayerScript& human = PlayerAt(LOCAL_HUMAN_PLAYER_VISUAL_INDEX);
    return !human.WasCardPlayed() && !human.Passed && !human.IsEmpty() && !human.IsJumped();
}

int GameManagerScript::PlayerCount() const { return m_context.Get<GameConfiguration>().NbPlayers; }

int GameManagerScript::GameLimit() const { return m_context.Get<GameConfiguration>().GameLimit; }

bool GameManagerScript::ExpertComputers() const { return m_context.Get<GameConfiguration>().ExpertComputers; }

// Once ContinueGameOffline is set, an online game type counts as offline, so SetupScores shows the
// local buttons and saves the game as quick play.
bool GameManagerScript::IsOnlineGame() const {
    const auto type = m_context.Get<GameConfiguration>().GameType;
    return (type == GameConfiguration::ONLINE_CASUAL || type == GameConfiguration::ONLINE_RANKED) &&
           !ContinueGameOffline;
}

bool GameManagerScript::IsTournamentGame() const {
    return m_context.Get<GameConfiguration>().GameType == GameConfiguration::TOURNAMENT;
}

int GameManagerScript::GetTournamentGameIndex(int visualIndex) const {
    int gameIndex = visualIndex + m_flow.tournamentLocalPlayerGameIndex;
    if (gameIndex >= PlayerCount()) gameIndex -= PlayerCount();
    return gameIndex;
}

// Undoes GetTournamentGameIndex for indices on the table: at four seats with offset 3, visual 2
// becomes 5, then 1, and here 1 becomes -2, then 2.
int GameManagerScript::GetTournamentVisualIndex(int tournamentGameIndex) const {
    int visual = tournamentGameIndex - m_flow.tournamentLocalPlayerGameIndex;
    if (visual < 0) visual += PlayerCount();
    return visual;
}

}  // namespace zenarch
