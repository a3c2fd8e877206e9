// The watchdog of stalled turns and the trick snapshot that repairs them.
#include "online/game_manager_online.h"

namespace zenarch {

void GameManagerOnline::SendPliData(int) {}
void GameManagerOnline::SyncPliData(const room::CallInfo&) {}
void GameManagerOnline::Watchdog(double deltaTime) {
    TimeSinceLastNetworkEvent += static_cast<float>(deltaTime);
}

}  // namespace zenarch
