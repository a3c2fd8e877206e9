// The round's deck, the card exchange and the ready handshakes between peers.
#include "online/game_manager_online.h"

namespace zenarch {

void GameManagerOnline::SyncGameStartAfterLobby(const room::CallInfo&) {}
void GameManagerOnline::SyncRoundData(const room::CallInfo&) {}
void GameManagerOnline::SyncCardExchange(const room::CallInfo&) {}
void GameManagerOnline::SyncClientReadyToStart(const room::CallInfo&) {}
void GameManagerOnline::SyncClientReadyForNextRound(const room::CallInfo&) {}
void GameManagerOnline::SetPlayerReady(int) {}
bool GameManagerOnline::ArePlayersReadyToContinue() { return false; }
void GameManagerOnline::ResetPlayersSyncHelper() {}
void GameManagerOnline::ShowWaitForPlayers(StatusDuration, bool, std::function<void()>) {}
void GameManagerOnline::OnRoundInitialised(GameManagerScript&) {}
void GameManagerOnline::OnFirstRoundDealt(GameManagerScript&) {}
void GameManagerOnline::OnRemoveExchangedCards(GameManagerScript&) {}
void GameManagerOnline::OnExchangeValidated(GameManagerScript&) {}
void GameManagerOnline::OnScoresShown(GameManagerScript&, bool) {}
void GameManagerOnline::OnStartNextRound(GameManagerScript&) {}

}  // namespace zenarch
