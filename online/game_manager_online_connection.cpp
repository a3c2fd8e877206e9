// Connection, matchmaking, the seating of joiners and the lobby's calls.
#include "online/game_manager_online.h"

namespace zenarch {

void GameManagerOnline::SetupOnlineGame() {}
void GameManagerOnline::ConnectToServer() {}
void GameManagerOnline::SyncGameDataToClient() {}
bool GameManagerOnline::IsLobbyFull() const { return false; }
void GameManagerOnline::SyncPlayerDataToOthers() {}
bool GameManagerOnline::ValidateAndStartMultiplayerGame() { return false; }
void GameManagerOnline::StartMultiplayerGameClick() {}
void GameManagerOnline::ExitLobbyClick() {}
void GameManagerOnline::ConnectionRetryClick() {}
void GameManagerOnline::HostClick() {}
void GameManagerOnline::SyncGameData(const room::CallInfo&) {}
void GameManagerOnline::SyncPlayerData(const room::CallInfo&) {}
void GameManagerOnline::OnConnected() {}
void GameManagerOnline::OnConnectionFailed(room::DisconnectCause) {}
void GameManagerOnline::OnJoinRandomFailed() {}
void GameManagerOnline::OnJoinFailed(room::JoinFailure) {}
void GameManagerOnline::OnCreatedRoom() {}
void GameManagerOnline::OnJoinedRoom() {}
void GameManagerOnline::OnPlayerEntered(int) {}
bool GameManagerOnline::IsInLobbyGameState() const { return false; }
void GameManagerOnline::SetRoomOpen(bool) {}
bool GameManagerOnline::ValidateRankedGamesForStartButton() { return true; }
bool GameManagerOnline::DebugFastLobby() const { return m_table.DebugFastLobby; }
std::string GameManagerOnline::Text(const std::string& key) const { return key; }
std::string GameManagerOnline::FormattedText(const std::string& key, const std::vector<std::string>&) const {
    return key;
}

}  // namespace zenarch
