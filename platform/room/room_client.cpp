/*
 * Runs the client's side of a room connection from repeated calls to Service, which takes the
 * time, reads what arrived, checks time-outs, pings, and then writes object streams. Requests such
 * as CreateRoom send a message and move m_state; the server's replies move it on. Listener
 * callbacks run in the middle of reading and may end or replace the connection, so End parks the
 * old transport and assembler for the next Service to free. Timing rests on m_now, the value given
 * to the latest Service.
 */
#include "platform/room/room_client.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/app_context.h"

namespace zenarch::room {
namespace {

// One ping a second, or three per idle time-out of a server that is stricter than that.
constexpr double kPingInterval = 1.0;

double PingIntervalFor(const ServerLimits& limits) {
    if (limits.idleTimeoutMs == 0) return kPingInterval;
    // A third of the time-out, in seconds: 1500 ms gives 0.5, 30000 ms would give 10 and is cut to
    // 1, and 90 ms would give 0.03 and is raised to 0.05.
    return std::clamp(limits.idleTimeoutMs / 3000.0, 0.05, kPingInterval);
}

}  // namespace

const char* ToString(DisconnectCause cause) {
    // There is no default case, so a compiler can warn of a cause left out; the return at the end
    // covers values outside the enum.
    switch (cause) {
        case DisconnectCause::None:
            return "none";
        case DisconnectCause::LocalDisconnect:
            return "disconnected by the client";
        case DisconnectCause::ConnectRefused:
            return "connection refused";
        case DisconnectCause::ConnectTimeout:
            return "connection timed out";
        case DisconnectCause::MaxCcuReached:
            return "Max CCU Reached";
        case DisconnectCause::ProtocolMismatch:
            return "protocol mismatch";
        case DisconnectCause::ClientTimeout:
            return "client time-out";
        case DisconnectCause::ServerTimeout:
            return "server time-out";
        case DisconnectCause::ServerShutdown:
            return "server shut down";
        case DisconnectCause::ClosedByServer:
            return "closed by the server";
        case DisconnectCause::Rejected:
            return "rejected by the server";
        case DisconnectCause::ServerOverLimits:
            return "the server sent more than this client takes";
    }
    return "unknown";
}

RoomClient::RoomClient(TransportFactory factory, RemoteConfig* remote, DiagnosticLog* log)
    : m_factory(std::move(factory)), m_remote(remote), m_log(log) {}

RoomClient::~RoomClient() = default;

void RoomClient::AttachTo(AppContext& ctx) {
    // The hook ignores its own argument and passes the clock's time, because Service compares
    // absolute times.
    ctx.AddFrameHook(AppContext::FramePhase::RoomService, m_lifetime,
                     [this, &ctx](double) { Service(ctx.Clock().Time()); });
}

void RoomClient::ApplySettings(const ServiceSettings& settings) {
    m_settings = settings;
    // WriteStreams divides by both rates, so neither may be zero. KeepAlive allows maxResends
    // seconds of silence, and the minimum of 2 stays above the longest ping interval.
    m_settings.sendRate = std::clamp(m_settings.sendRate, 1, 100);
    m_settings.serializationRate = std::clamp(m_settings.serializationRate, 1, 100);
    m_settings.maxResends = std::clamp(m_settings.maxResends, 2, 600);
}

void RoomClient::RegisterMethod(const std::string& name, Method method) {
    m_methods[name] = std::move(method);
}

void RoomClient::Log(const std::string& line) {
    if (m_log) m_log->Write("room: " + line);
}

// True from the Welcome until End, so not while Connecting. End relies on this to choose its
// callback.
bool RoomClient::IsConnected() const {
    return m_state == ConnectionState::Connected || m_state == ConnectionState::Joining ||
           m_state == ConnectionState::InRoom || m_state == ConnectionState::Leaving;
}

template <class M>
bool RoomClient::Send(const M& msg) {
    if (!m_transport) return false;
    WireLimits limits;
    limits.maxFrameBytes = m_limits.maxFrameBytes;
    // A zero here keeps the WireLimits default, while the frame limit above is taken as it stands.
    if (m_limits.maxNameBytes) limits.maxNameBytes = m_limits.maxNameBytes;
    if (m_limits.maxPropertyBytes) limits.maxPropertyBytes = m_limits.maxPropertyBytes;
    // The buffer is reused from send to send; AppendFrame adds to it, so it must start empty.
    m_frame.clear();
    m_lastSent = m_now;
    if (!AppendFrame(m_frame, msg, limits)) {
        // A programming error of the caller: never sent, since the server would close us.
        Log(fmt::format("{} not sent: it breaks the server's limits", ToString(M::kType)));
        return false;
    }
    return m_transport->Write(m_frame);
}

void RoomClient::Connect(const std::string& gameVersion) {
    if (m_state != ConnectionState::Disconnected)
        return Log("Connect ignored: already connected or connecting");
    m_gameVersion = gameVersion;
    // End has normally parked both already. Whatever is left is parked too, since Connect may be
    // called from a callback while ReadIncoming is still using them.
    if (m_transport) m_retired.push_back(std::move(m_transport));
    if (m_assembler) m_retiredAssemblers.push_back(std::move(m_assembler));
    // Until the Welcome names the server's frame size, reading is bounded by this client's own
    // maximum.
    m_readLimits = ClientLimits::ReadLimits(ClientLimits::MAX_FRAME_BYTES);
    m_transport = m_factory(m_settings);
    m_assembler = std::make_unique<FrameAssembler>(m_readLimits.maxFrameBytes);
    m_limits = ServerLimits{};
    m_state = ConnectionState::Connecting;
    m_lastCause = DisconnectCause::None;
    // Negative tells the next Service to start the connect clock; m_now may be long out of date
    // when Connect is called.
    m_connectStarted = -1;
    m_room = RoomInfo{};
    m_actor = 0;
    Hello hello;
    hello.gameVersion = gameVersion;
    // The hello is handed over without waiting for the transport to open. A failure is only
    // logged, and the connect time-out then ends the attempt.
    if (!Send(hello)) Log("hello not sent: game version too long");
}

void RoomClient::Disconnect() {
    if (m_state == ConnectionState::Disconnected) return;
    End(DisconnectCause::LocalDisconnect);
}

// Ends the connection and tells the game: a failed connection before the Welcome, a
// disconnection after it. Safe from inside a listener callback.
void RoomClient::End(DisconnectCause cause) {
    // Read before m_state changes, as it decides which callback is made below.
    const bool wasConnected = IsConnected();
    if (m_transport) {
        m_transport->Close();
        // Parked, not destroyed: ReadIncoming may be further up the stack, inside this transport's
        // data.
        m_retired.push_back(std::move(m_transport));
    }
    if (m_assembler) m_retiredAssemblers.push_back(std::move(m_assembler));
    m_state = ConnectionState::Disconnected;
    m_lastCause = cause;
    m_room = RoomInfo{};
    m_actor = 0;
    // Data queued for the old room must not go out in the next one. Observed objects stay
    // registered across connections.
    m_pendingStream.clear();
    m_inBackground = false;
    Log(fmt::format("connection ended: {}", ToString(cause)));
    // Everything is reset by now, so the listener may call Connect from its callback. A local
    // disconnect is reported as OnDisconnected even before the Welcome; other causes that early
    // count as a failed connection.
    if (cause == DisconnectCause::LocalDisconnect) return m_listener->OnDisconnected(cause);
    if (wasConnected)
        m_listener->OnDisconnected(cause);
    else
        m_listener->OnConnectionFailed(cause);
}

void RoomClient::RequestPlayersOnline() {
    if (IsConnected()) Send(room::PlayersOnlineRequest{});
}

void RoomClient::JoinRandomRoom(const Properties& filter, int maxPlayers, const RoomOptions* create) {
    if (m_state != ConnectionState::Connected) return Log("JoinRandomRoom ignored: not in the lobby");
    JoinRandom m;
    m.filter = filter;
    // Clamped before the cast, which would otherwise wrap: 300 becomes 255, not 44.
    m.maxPlayers = static_cast<std::uint8_t>(std::clamp(maxPlayers, 0, 255));
    m.createIfNone = create != nullptr;
    if (create) m.options = *create;
    // The state moves only if the message went out, so a failed send leaves the client in the
    // lobby, free to ask again. Joining then blocks a second request until the server answers.
    if (Send(m)) m_state = ConnectionState::Joining;
}

void RoomClient::CreateRoom(const RoomOptions& options) {
    if (m_state != ConnectionState::Connected) return Log("CreateRoom ignored: not in the lobby");
    if (Send(room::CreateRoom{options})) m_state = ConnectionState::Joining;
}

void RoomClient::LeaveRoom() {
    if (m_state != ConnectionState::InRoom) return;
    // Leaving still counts as connected, but calls and streams stop at once, without waiting for
    // the server's Left.
    if (Send(room::LeaveRoom{})) m_state = ConnectionState::Leaving;
}

void RoomClient::SetRoomFlags(bool open, bool visible) {
    if (m_state == ConnectionState::InRoom) Send(room::SetRoomFlags{open, visible});
}

void RoomClient::SetRoomProperties(const Properties& changed) {
    if (m_state == ConnectionState::InRoom) Send(room::SetRoomProperties{changed});
}

bool RoomClient::Call(const std::string& method, Target target, std::vector<Value> args, int actor) {
    if (m_state != ConnectionState::InRoom) {
        Log(fmt::format("call {} not sent: not in a room", method));
        return false;
    }
    room::Call m;
    m.target = target;
    // The actor number matters for Target::Actor alone; with other targets zero is sent, whatever
    // the caller passed.
    m.actor = target == Target::Actor ? static_cast<std::uint32_t>(actor) : 0;
    m.body.method = method;
    m.body.args = std::move(args);
    return Send(m);
}

void RoomClient::Observe(std::uint32_t objectId, Observed object) {
    m_observed[objectId] = std::move(object);
}

void RoomClient::Forget(std::uint32_t objectId) {
    m_observed.erase(objectId);
    // Without this, state already written for the object would still go out in the next batch.
    m_pendingStream.erase(objectId);
}

bool RoomClient::TransferOwnership(std::uint32_t objectId, int newOwner) {
    if (m_state != ConnectionState::InRoom) return false;
    // Checked here to spare a pointless request. The owner table changes only when the server's
    // OwnershipChanged arrives.
    if (OwnerOf(objectId) != m_actor && !IsMaster()) {
        Log(fmt::format("ownership of {} not requested: neither owner nor master", objectId));
        return false;
    }
    return Send(room::TransferOwnership{objectId, static_cast<std::uint32_t>(newOwner)});
}

int RoomClient::OwnerOf(std::uint32_t objectId) const {
    auto it = m_room.owners.find(objectId);
    // An object with no entry belongs to the master, so a master switch hands over all such
    // objects without touching the table.
    return it == m_room.owners.end() ? m_room.master : it->second;
}

void RoomClient::SetBackground(bool inBackground) {
    if (inBackground == m_inBackground || !IsConnected()) return;
    m_inBackground = inBackground;
    // Sent in milliseconds: 60 seconds becomes 60000, and coming back to the foreground sends 0.
    const double allowance = inBackground ? m_settings.backgroundTimeout : 0.0;
    Send(Background{static_cast<std::uint32_t>(allowance * 1000)});
    // The frames missed while in the background could not be read: count the silence afresh.
    if (!inBackground) m_lastHeard = m_now;
}

void RoomClient::SendRawForTest(std::span<const std::uint8_t> bytes) {
    if (m_transport) m_transport->Write(bytes);
}

void RoomClient::Service(double now) {
    m_now = now;
    // Freed here because the Service that was reading from them has returned.
    m_retired.clear();
    m_retiredAssemblers.clear();
    if (!m_transport) return;
    // The first Service after Connect starts the connect and silence clocks together.
    if (m_connectStarted < 0) m_connectStarted = m_lastHeard = now;
    Transport* transport = m_transport.get();
    const Transport::Status status = transport->GetStatus();
    // A closed transport is read as well, so that a last frame, such as an Error giving the cause,
    // is handled before the close is reported as ClosedByServer.
    if (status != Transport::Status::Connecting) ReadIncoming();
    if (m_transport.get() != transport) return;  // a callback ended or replaced the connection
    if (transport->GetStatus() == Transport::Status::Closed)
        return End(transport->WasOpen() ? DisconnectCause::ClosedByServer : DisconnectCause::ConnectRefused);
    if (m_state == ConnectionState::Connecting) {
        // Connecting lasts until the Welcome, so a server that accepts the connection but says
        // nothing also times out.
        if (now - m_connectStarted > m_settings.connectTimeout) End(DisconnectCause::ConnectTimeout);
        return;
    }
    KeepAlive();
    // KeepAlive may just have ended the connection, so the state is looked at again.
    if (m_state == ConnectionState::InRoom && m_transport) WriteStreams();
}

// A server that never stops sending gets a share of each frame, not the whole frame loop.
void RoomClient::ReadIncoming() {
    std::uint8_t buffer[16 * 1024];
    // Both stay valid through the loop, because an ended connection is parked. As the old
    // transport still exists, a new one cannot have its address, and comparing pointers reliably
    // shows a replacement.
    Transport* transport = m_transport.get();
    FrameAssembler* assembler = m_assembler.get();
    for (int reads = 0; reads < ClientLimits::READS_PER_SERVICE && m_transport.get() == transport; ++reads) {
        const std::size_t n = transport->Read(buffer);
        if (n == 0) return;
        m_lastHeard = m_now;
        // Returning false stops Feed from handing over further frames of a connection that a
        // handler has ended.
        const FrameStatus status =
            assembler->Feed(std::span<const std::uint8_t>(buffer, n), [&](const FrameView& f) {
                HandleFrame(f);
                return m_transport.get() == transport;
            });
        // The pointer is compared again with each failure, so that a connection already ended by a
        // handler is not ended twice, nor a new one in its place.
        if (status == FrameStatus::TooLarge && m_transport.get() == transport)
            return OverLimits(fmt::format("a frame larger than {} bytes", m_readLimits.maxFrameBytes));
        if (status != FrameStatus::Ok && m_transport.get() == transport) {
            Log("the server sent a frame this client cannot read");
            return End(DisconnectCause::ProtocolMismatch);
        }
    }
}

void RoomClient::OverLimits(const std::string& what) {
    Log("the server passed this client's limits (" + what + "): leaving it");
    End(DisconnectCause::ServerOverLimits);
}

void RoomClient::KeepAlive() {
    // With maxResends at 10 the foreground limit is 10 seconds. In the background the larger value
    // counts: a backgroundTimeout of 60 gives 60, one of 5 still gives 10.
    const double limit = m_inBackground
                             ? std::max(m_settings.backgroundTimeout, double(m_settings.maxResends))
                             : m_settings.maxResends * kPingInterval;
    if (m_now - m_lastHeard > limit) return End(DisconnectCause::ClientTimeout);
    // Any frame keeps the connection alive: a ping only when there was nothing else to send.
    if (m_now - m_lastSent >= PingIntervalFor(m_limits)) {
        Send(Ping{++m_pingToken});
    }
}

// Owned objects are written at the serialization rate; what was written goes out at the
// send rate, the latest state of each object in one batch.
void RoomClient::WriteStreams() {
    // Both schedules advance whether or not there is anything to do, so that with equal
    // rates every write made is the one sent, never overwritten by the next.
    auto due = [this](double& next, int rate) {
        if (m_now < next) return false;
        next += 1.0 / rate;
        // At rate 10 with next at 5.0, a call at 5.02 sets 5.1 and keeps the beat. A call at 5.35
        // finds 5.1 already past and sets 5.45, so a stall costs one write, not a burst.
        if (next < m_now) next = m_now + 1.0 / rate;
        return true;
    };
    // A newer write replaces the one still waiting: serializing at 20 and sending at 10, about
    // every second state is sent.
    if (due(m_nextSerialize, m_settings.serializationRate))
        for (auto& [id, object] : m_observed)
            if (OwnerOf(id) == m_actor && object.write) m_pendingStream[id] = object.write();
    // due must come first in this condition, since calling it is what advances the send schedule.
    if (!due(m_nextSend, m_settings.sendRate) || m_pendingStream.empty()) return;
    StreamBatch batch;
    for (auto& [id, data] : m_pendingStream) {
        batch.entries.push_back(StreamEntry{id, std::move(data)});
        // A full batch leaves at once: with a limit of n, 2n + 1 objects take three messages.
        if (batch.entries.size() == WireLimits{}.maxStreamEntries) {
            Send(batch);
            batch.entries.clear();
        }
    }
    m_pendingStream.clear();
    if (!batch.entries.empty()) Send(batch);
}

}  // namespace zenarch::room
