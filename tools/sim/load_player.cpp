#include "tools/sim/load_player.h"

#include <chrono>
#include <cmath>
#include <cstring>

#include <fmt/format.h>

#include "platform/room/tcp_transport.h"

namespace zenarch::sim {
namespace {

constexpr std::uint32_t kSeatObject = 1000;  // seat objects are kSeatObject + actor

std::uint64_t MonotonicNanos() {
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                          std::chrono::steady_clock::now().time_since_epoch())
                                          .count());
}

std::vector<std::uint8_t> Stamp(std::int64_t sequence) {
    std::vector<std::uint8_t> b(16);
    const std::uint64_t now = MonotonicNanos();
    std::memcpy(b.data(), &sequence, 8);
    std::memcpy(b.data() + 8, &now, 8);
    return b;
}

bool ReadStamp(std::span<const std::uint8_t> b, std::int64_t& sequence, std::uint64_t& sentAt) {
    if (b.size() != 16) return false;
    std::memcpy(&sequence, b.data(), 8);
    std::memcpy(&sentAt, b.data() + 8, 8);
    return true;
}

}  // namespace

SimPlayer::SimPlayer(const LoadOptions& options, int index) : m_options(options) {
    const std::string address = options.server;
    m_client = std::make_unique<room::RoomClient>(
        [address](const room::ServiceSettings& s) {
            return std::make_unique<room::TcpTransport>(address, static_cast<unsigned>(s.maxResends * 1000));
        },
        nullptr, nullptr);
    room::ServiceSettings settings;
    settings.sendRate = std::max(1, options.streamsPerSecond);
    settings.serializationRate = std::max(1, options.streamsPerSecond);
    settings.connectTimeout = 60;
    m_client->ApplySettings(settings);
    m_client->SetListener(this);
    m_client->RegisterMethod("Load", [this](const room::CallInfo& call) { OnLoadCall(call); });
    m_phase = std::fmod(index * 0.6180339887, 1.0);
}

SimPlayer::~SimPlayer() { m_client->SetListener(nullptr); }

void SimPlayer::Error(const std::string& note) {
    ++errors;
    if (errorNotes.size() < 3) errorNotes.push_back(note);
}

void SimPlayer::Start(double) { m_client->Connect(m_options.version); }

void SimPlayer::OnConnected() {
    room::RoomOptions options;
    options.maxPlayers = 4;
    options.properties = {room::Property{"l", room::Value(std::int32_t{m_options.level})}};
    options.lobbyKeys = {"l"};
    m_client->JoinRandomRoom(options.properties, 4, &options);
}

void SimPlayer::OnConnectionFailed(room::DisconnectCause cause) {
    endedEarly = true;
    Error(fmt::format("connection failed: {}", room::ToString(cause)));
}

void SimPlayer::OnDisconnected(room::DisconnectCause cause) {
    if (m_stopped && cause == room::DisconnectCause::LocalDisconnect) return;
    endedEarly = true;
    Error(fmt::format("disconnected: {}", room::ToString(cause)));
}

void SimPlayer::OnJoinFailed(room::JoinFailure reason) {
    Error(fmt::format("join failed ({})", int(reason)));
}

void SimPlayer::OnRefused(room::MessageType type, room::Refusal reason) {
    Error(fmt::format("{} refused ({})", room::ToString(type), int(reason)));
}

void SimPlayer::OnJoinedRoom() {
    roomName = m_client->Room().name;
    actor = m_client->LocalActor();
    // Every seat object is observed. A player writes only its own seat, and only once the
    // run has started (see Tick), so that a write never crosses a transfer on its way.
    for (int seat = 1; seat <= 4; ++seat)
        m_client->Observe(
            kSeatObject + seat,
            room::RoomService::Observed{
                nullptr, [this](int sender, std::span<const std::uint8_t> d) { OnStream(sender, d); }});
    // The master writes its own seat from the start; the others get theirs handed over.
    for (int other : m_client->Room().actors)
        if (other != actor && m_client->IsMaster()) m_client->TransferOwnership(kSeatObject + other, other);
}

void SimPlayer::OnPlayerEntered(int other) {
    if (m_client->IsMaster()) m_client->TransferOwnership(kSeatObject + other, other);
}

void SimPlayer::OnPlayerLeft(int other) {
    if (m_options.masterLeavesAfter > 0 && other == 1) {
        sawMasterLeave = true;
        return;
    }
    if (!m_stopped) Error(fmt::format("actor {} left", other));
}

bool SimPlayer::Ready() const {
    return InRoom() && m_client->Room().actors.size() == 4 && m_client->OwnerOf(kSeatObject + actor) == actor;
}

void SimPlayer::Tick(double now, LoadPhase phase) {
    if (phase == LoadPhase::Running && !m_measuring && Ready()) {
        m_measuring = true;
        m_measureStart = now;
        // Players of a real server are not in step: spread the first calls over a period.
        m_nextCall = now + m_phase / std::max(0.001, m_options.callsPerSecond);
        m_client->Observe(kSeatObject + actor, room::RoomService::Observed{[this] {
                                                                               ++streamsWritten;
                                                                               return Stamp(streamsWritten);
                                                                           },
                                                                           nullptr});
    }
    // The room's creator leaves when told to: it falls silent first, then closes its
    // connection without a goodbye, as a player whose game is closed does.
    const bool leaving = m_options.masterLeavesAfter > 0 && actor == 1 && m_measuring &&
                         now - m_measureStart >= m_options.masterLeavesAfter;
    if (leaving && !left && now - m_measureStart >= m_options.masterLeavesAfter + 0.2) {
        left = true;
        m_client->Disconnect();
        return;
    }
    if ((phase != LoadPhase::Running || leaving) && m_measuring && !m_stopped) {
        // Stop writing. Writes are sent in the Service call that makes them, so none is left
        // queued here: the last one written is the last one the others must see.
        m_stopped = true;
        m_client->Forget(kSeatObject + actor);
    }
    if (m_measuring && !m_stopped && m_options.callsPerSecond > 0) {
        int burst = 0;  // catch up after a late tick, a few at a time
        while (now >= m_nextCall && burst++ < 8) {
            m_nextCall += 1.0 / m_options.callsPerSecond;
            ++callsSent;
            m_client->Call("Load", room::Target::AllViaServer, {room::Value(Stamp(callsSent))});
        }
        if (now >= m_nextCall + 1.0) m_nextCall = now;
    }
    // The streams and the pings need a few services a second; arrivals get theirs at once.
    if (now >= m_nextService) {
        m_nextService = now + 0.5 / std::max(1, m_options.streamsPerSecond);
        m_client->Service(now);
    }
}

void SimPlayer::OnLoadCall(const room::CallInfo& call) {
    const auto* bytes =
        call.args.size() == 1 ? std::get_if<std::vector<std::uint8_t>>(&call.args[0]) : nullptr;
    std::int64_t sequence = 0;
    std::uint64_t sentAt = 0;
    if (!bytes || !ReadStamp(*bytes, sequence, sentAt)) return Error("unreadable call");
    latency.Add(static_cast<double>(MonotonicNanos() - sentAt) * 1e-9);
    if (call.sequence != m_lastRoomSequence + 1 && m_lastRoomSequence != 0)
        Error(fmt::format("room order number {} after {}", call.sequence, m_lastRoomSequence));
    m_lastRoomSequence = call.sequence;
    Received& from = fromSender[call.sender];
    if (sequence != from.lastSequence + 1)
        Error(fmt::format("call {} of actor {} after {}", sequence, call.sender, from.lastSequence));
    from.lastSequence = sequence;
    ++from.calls;
    orderHash = orderHash * 1000003u + static_cast<std::uint64_t>(call.sender) * 7919u +
                static_cast<std::uint64_t>(sequence);
    ++orderCount;
}

void SimPlayer::OnStream(int sender, std::span<const std::uint8_t> data) {
    std::int64_t sequence = 0;
    std::uint64_t sentAt = 0;
    if (!ReadStamp(data, sequence, sentAt)) return Error("unreadable stream write");
    ++streamsReceived;
    std::int64_t& last = lastStream[sender];
    if (sequence <= last)
        Error(fmt::format("stream write {} of actor {} after {}", sequence, sender, last));
    else if (last != 0 && sequence != last + 1)
        Error(fmt::format("stream writes {} to {} of actor {} lost", last + 1, sequence - 1, sender));
    last = sequence;
}

}  // namespace zenarch::sim
