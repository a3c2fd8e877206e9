// Wiring of the online table, its multiplayer state machine and the remote-call senders.
#include "online/game_manager_online.h"

#include "platform/app_context.h"

namespace zenarch {

GameManagerOnline::GameManagerOnline(GameManagerScript& table, room::RoomService& service,
                                     OnlineTableDisplay* display)
    : m_table(table), m_service(service), m_display(display ? display : &m_nullDisplay) {
    LobbyTable& lobbyTable = *this;
    m_lobby = std::make_unique<LobbyManagerScript>(lobbyTable, m_display->Lobby(), ROUNDS);
    m_table.SetOnlineSeam(this);
    m_service.SetListener(this);
}

GameManagerOnline::~GameManagerOnline() {
    m_service.SetListener(nullptr);
    m_table.SetOnlineSeam(nullptr);
}

void GameManagerOnline::SetMultiplayerState(MultiPlayerState state) { m_currentMpState = state; }
void GameManagerOnline::UpdateMultiplayer(double) {}
bool GameManagerOnline::IsMaster() const { return m_service.IsMaster(); }
MultiPlayerState GameManagerOnline::SeatMpState(int gameIndex) const {
    return gameIndex >= 0 && gameIndex < SEATS ? m_seatMpStates[static_cast<std::size_t>(gameIndex)]
                                               : MultiPlayerState::None;
}
bool GameManagerOnline::Rpc(RemoteCalls call, room::Target target, int senderGameIndex,
                            const CardList& cards) {
    if (call != RemoteCalls::SyncCardExchange && call != RemoteCalls::SyncPlayCard) return false;
    return Rpc(call, target, SeatCardsCallArgs(m_service.Codecs(), senderGameIndex, cards));
}
bool GameManagerOnline::Rpc(RemoteCalls call, room::Target target, std::vector<room::Value> args) {
    const std::string name(RemoteCallName(call));
    if (name.empty()) return false;
    m_table.Context().Log().Write("RPC " + name);
    return m_service.Call(name, target, std::move(args));
}
bool GameManagerOnline::RpcToPlayer(RemoteCalls call, int networkId, std::vector<room::Value> args) {
    const std::string name(RemoteCallName(call));
    if (name.empty()) return false;
    m_table.Context().Log().Write("RPC " + name + " to " + std::to_string(networkId));
    return m_service.Call(name, room::Target::Actor, std::move(args), networkId);
}
void GameManagerOnline::RegisterMethods() {}
void GameManagerOnline::ObserveStreams() {}
void GameManagerOnline::StartTable(GameManagerScript&) {}
void GameManagerOnline::EnterState(GameManagerScript&, GameState) {}
void GameManagerOnline::AfterStateChange(GameManagerScript&, GameState) {}

}  // namespace zenarch
