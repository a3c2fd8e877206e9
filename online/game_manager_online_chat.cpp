// The preset-sentence chat of an online table.
#include "online/game_manager_online.h"

namespace zenarch {

void GameManagerOnline::ProcessChat(const std::string&) {}
void GameManagerOnline::BuyChat(const std::string&) {}
void GameManagerOnline::SyncChat(const room::CallInfo&) {}
void GameManagerOnline::EnableChatButton() {}
void GameManagerOnline::ShowChatButton() {}
void GameManagerOnline::HideChatButton() {}

}  // namespace zenarch
