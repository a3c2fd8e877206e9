// Leavers, the master's hand-over, the switch to an offline game, and ejection.
#include "online/game_manager_online.h"

namespace zenarch {

void GameManagerOnline::MasterHandleExpectedActionForDisconnectedPlayer() {}
void GameManagerOnline::SwitchToOfflineGame() {}
void GameManagerOnline::Kick(const room::CallInfo&) {}
void GameManagerOnline::KickSelf() {}
void GameManagerOnline::DisconnectNetwork() {}
void GameManagerOnline::BugReportClick() {}
void GameManagerOnline::OnDisconnected(room::DisconnectCause) {}
void GameManagerOnline::OnPlayerLeft(int) {}
void GameManagerOnline::OnMasterSwitched(int) {}
void GameManagerOnline::OnLeaveTable(GameManagerScript&) {}

}  // namespace zenarch
