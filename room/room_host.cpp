/*
 * Runs the connection side of the room service. Received puts bytes through a client's frame
 * assembler; frames pass HandleFrame's rate limit and hello check before they reach a Handle
 * overload, and answers leave through SendTo and SendBytes. A client ends in two stages: closing
 * hides it from Find, and Disconnected later frees its slot. A refused send only queues the id, so
 * Received and Update finish with DropLagging, once no loop over a room is running.
 */
#include "room/room_host.h"

#include <algorithm>

#include <fmt/format.h>

#include "room/room_host_state.h"

// Connections: framing, the hello, limits, time-outs, and what the host sends.
namespace zenarch::room {

RoomHost::RoomHost(HostSettings settings, HostOutput& output, Log log)
    : m_settings(std::move(settings)), m_output(output), m_log(std::move(log)) {}

RoomHost::~RoomHost() = default;

RoomHost::Client* RoomHost::Find(ConnectionId id) {
    if (id >= m_clients.size() || !m_clients[id] || m_clients[id]->closing) return nullptr;
    return m_clients[id].get();
}

void RoomHost::Connected(ConnectionId id, double now) {
    // Slots are indexed by connection id: id 7 on an empty table makes eight slots, seven of them
    // null, so loops must skip null.
    if (id >= m_clients.size()) m_clients.resize(id + 1);
    auto client = std::make_unique<Client>();
    client->id = id;
    client->assembler.SetMaxFrameBytes(m_settings.wire.maxFrameBytes);
    client->lastHeard = now;
    client->allowance = m_settings.idleTimeout;
    client->tokens = m_settings.messagesPerSecond;
    client->lastRefill = now;
    m_clients[id] = std::move(client);
    ++m_connected;
    // The newcomer is already counted: with a limit of 2, the third connection gives 3 > 2 and is
    // refused. It keeps counting until Disconnected.
    if (m_connected > m_settings.maxClients) Fail(*m_clients[id], ErrorCode::ServerFull);
}

void RoomHost::Received(ConnectionId id, std::span<const std::uint8_t> bytes, double now) {
    m_now = now;
    Client* c = Find(id);
    if (!c) return;
    const FrameStatus status = c->assembler.Feed(bytes, [&](const FrameView& frame) {
        HandleFrame(*c, frame, now);
        return !c->closing;
    });
    if (c->closing) return DropLagging();
    if (status == FrameStatus::TooLarge) Fail(*c, ErrorCode::FrameTooLarge);
    if (status == FrameStatus::Empty) Fail(*c, ErrorCode::Malformed);
    DropLagging();
}

void RoomHost::Disconnected(ConnectionId id, double) {
    if (id >= m_clients.size() || !m_clients[id]) return;
    // Rooms hold raw pointers to their members, so the client must leave its room before the slot
    // is destroyed.
    Forget(*m_clients[id]);
    m_clients[id].reset();
    --m_connected;
    DropLagging();
}

bool RoomHost::Admit(Client& c, double now) {
    const double rate = m_settings.messagesPerSecond;
    // At 100 messages a second, a gap of 0.05 s earns 5 tokens; the cap at rate stops a long
    // silence from saving up more than one second's worth.
    c.tokens = std::min(rate, c.tokens + (now - c.lastRefill) * rate);
    c.lastRefill = now;
    if (c.tokens < 1.0) return false;
    c.tokens -= 1.0;
    return true;
}

void RoomHost::Fail(Client& c, ErrorCode code) {
    if (c.closing) return;
    if (m_log)
        m_log(fmt::format("client {} disconnected: {}", c.clientId ? c.clientId : c.id, ToString(code)));
    ++m_stats.disconnectedForFaults;
    // The error has to go out before Forget sets closing, because SendBytes drops everything for a
    // closing client.
    SendTo(c, Error{code, ToString(code)});
    Forget(c);
    m_output.Close(c.id);
}

// Takes the client out of its room and its version; the slot stays until Disconnected.
// Safe to call twice: every step checks whether it is still to do.
void RoomHost::Forget(Client& c) {
    // Leaving comes first, while this client still counts as online: otherwise closing the last
    // room could erase the version that c.version still points to.
    LeaveCurrentRoom(c);
    if (Version* v = c.version) {
        --v->online;
        v->changed = true;
        c.version = nullptr;
        if (v->online == 0 && v->rooms == 0) m_versions.erase(v->name);
    }
    c.closing = true;
}

void RoomHost::HandleFrame(Client& c, const FrameView& frame, double now) {
    ++m_stats.framesIn;
    // A complete frame restarts the silence clock; bytes of an unfinished one do not.
    c.lastHeard = now;
    if (!Admit(c, now)) return Fail(c, ErrorCode::RateLimited);
    // Until the hello, c.version is null, and handlers behind this check dereference it.
    if (!c.welcomed && frame.type != MessageType::Hello) return Fail(c, ErrorCode::NotWelcomed);
    const DispatchResult result =
        Dispatch(ClientMessages{}, frame, m_settings.wire, [&](auto& msg) { Handle(c, msg, now); });
    if (result == DispatchResult::UnknownType) Fail(c, ErrorCode::UnknownType);
    if (result == DispatchResult::Malformed) Fail(c, ErrorCode::Malformed);
}

// One handler per message a client sends (ClientMessages).
void RoomHost::Handle(Client& c, Hello& m, double) { OnHello(c, m); }
void RoomHost::Handle(Client& c, Ping& m, double) { SendTo(c, Pong{m.token}); }
void RoomHost::Handle(Client& c, PlayersOnlineRequest&, double) {
    SendTo(c, PlayersOnline{c.version->online});
}
void RoomHost::Handle(Client& c, JoinRandom& m, double) { OnJoinRandom(c, m); }
void RoomHost::Handle(Client& c, CreateRoom& m, double) { OnCreateRoom(c, m.options); }
void RoomHost::Handle(Client& c, LeaveRoom&, double) { OnLeaveRoom(c); }
void RoomHost::Handle(Client& c, SetRoomFlags& m, double) { OnSetRoomFlags(c, m); }
void RoomHost::Handle(Client& c, SetRoomProperties& m, double) { OnSetRoomProperties(c, m); }
void RoomHost::Handle(Client& c, Call& m, double) { OnCall(c, m); }
void RoomHost::Handle(Client& c, StreamBatch& m, double) { OnStreamBatch(c, m); }
void RoomHost::Handle(Client& c, TransferOwnership& m, double) { OnTransferOwnership(c, m); }
void RoomHost::Handle(Client& c, Background& m, double now) { OnBackground(c, m, now); }

void RoomHost::OnHello(Client& c, const Hello& m) {
    if (c.welcomed) return Fail(c, ErrorCode::OutOfOrder);
    if (m.magic != kProtocolMagic || m.protocolVersion != kProtocolVersion)
        return Fail(c, ErrorCode::ProtocolMismatch);
    auto& slot = m_versions[m.gameVersion];
    if (!slot) {
        slot = std::make_unique<Version>();
        slot->name = m.gameVersion;
    }
    c.version = slot.get();
    ++c.version->online;
    c.version->changed = true;
    c.welcomed = true;
    // Ids start at 1, so 0 marks a client without one, and Fail then logs the connection id
    // instead.
    c.clientId = m_nextClientId++;
    Welcome w;
    w.clientId = c.clientId;
    // The rate is clamped before the cast to 16 bits: 65536 would otherwise wrap to 0. Time-outs
    // go out in milliseconds, 10.0 s as 10000.
    w.limits = ServerLimits{
        m_settings.wire.maxFrameBytes,
        static_cast<std::uint16_t>(std::min<std::uint32_t>(m_settings.messagesPerSecond, 0xFFFF)),
        static_cast<std::uint32_t>(m_settings.idleTimeout * 1000),
        static_cast<std::uint32_t>(m_settings.backgroundTimeout * 1000),
        m_settings.wire.maxNameBytes,
        m_settings.wire.maxPropertyBytes};
    w.rules = m_settings.rules;
    SendTo(c, w);
}

void RoomHost::SendBytes(Client& c, std::span<const std::uint8_t> frames) {
    if (c.closing || frames.empty()) return;
    ++m_stats.framesOut;
    if (!m_output.Send(c.id, frames)) {
        // Not Fail: its error frame could not be queued either. The transport closes it.
        if (m_log)
            m_log(fmt::format("client {} disconnected: {}", c.clientId, ToString(ErrorCode::SlowReader)));
        ++m_stats.disconnectedForFaults;
        m_output.Close(c.id);
        c.closing = true;  // taken out of its room once the loop over the room is done
        m_lagging.push_back(c.id);
    }
}

void RoomHost::Update(double now) {
    m_now = now;
    FlushDueStreams(now);
    // Time-outs are seconds long: a scan every tenth of a second is plenty.
    if (now - m_lastIdleScan >= 0.1) {
        m_lastIdleScan = now;
        for (auto& slot : m_clients) {
            if (!slot || slot->closing) continue;
            if (now - slot->lastHeard > slot->allowance) Fail(*slot, ErrorCode::IdleTimeout);
        }
    }
    PushPlayersOnline(now);
    DropLagging();
}

void RoomHost::PushPlayersOnline(double now) {
    if (now - m_lastPush < m_settings.playersOnlineInterval) return;
    m_lastPush = now;
    bool any = false;
    for (auto& [name, v] : m_versions) any = any || v->changed;
    if (!any) return;
    for (auto& slot : m_clients)
        if (slot && !slot->closing && slot->welcomed && !slot->room && slot->version->changed)
            SendTo(*slot, PlayersOnline{slot->version->online});
    // Cleared after the loop because many clients can share one version. A client dropped by these
    // sends lowers the count in DropLagging, after this line, and so sets the flag for the next
    // push.
    for (auto& [name, v] : m_versions) v->changed = false;
}

void RoomHost::DropLagging() {
    while (!m_lagging.empty()) {
        const ConnectionId id = m_lagging.back();
        // Popped before Forget, whose notices to the room can find more slow readers and append
        // them here. The loop ends because SendBytes skips closing clients, so none is queued
        // twice.
        m_lagging.pop_back();
        if (id < m_clients.size() && m_clients[id]) {
            Forget(*m_clients[id]);
        }
    }
}

void RoomHost::Shutdown() {
    for (auto& slot : m_clients) {
        if (!slot || slot->closing) continue;
        SendTo(*slot, Error{ErrorCode::ShuttingDown, ToString(ErrorCode::ShuttingDown)});
        Forget(*slot);
        m_output.Close(slot->id);
    }
}

HostStats RoomHost::Stats() const {
    HostStats s = m_stats;
    // Connections count from Connected to Disconnected, so those without a hello and those closing
    // are included.
    s.clients = m_connected;
    s.rooms = m_rooms.size();
    return s;
}

}  // namespace zenarch::room
