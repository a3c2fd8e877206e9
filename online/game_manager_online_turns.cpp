// Plays and passes: sent by the peer that plays the seat, applied by every peer as they
// come back from the server, one a frame.
#include "online/game_manager_online.h"

namespace zenarch {

void GameManagerOnline::SyncPlayCard(const room::CallInfo&) {}
void GameManagerOnline::SyncPlayerPass(const room::CallInfo&) {}
bool GameManagerOnline::SendPlay(GameManagerScript&, const CardList&) { return false; }
bool GameManagerOnline::SendPass(GameManagerScript&) { return false; }
bool GameManagerOnline::WaitForRemoteTurn(GameManagerScript&, GorlakPlayerScript&) { return false; }
void GameManagerOnline::OnLocalHumanTurn(GameManagerScript&) {}
void GameManagerOnline::OnTurnEnded(GameManagerScript&) {}

}  // namespace zenarch
