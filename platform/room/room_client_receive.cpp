// What the client does with each frame the server sends.
#include <algorithm>

#include <fmt/format.h>

#include "platform/room/room_client.h"

namespace zenarch::room {
namespace {

// Codes without a cause of their own count as Rejected.
DisconnectCause CauseOf(ErrorCode code) {
    switch (code) {
        case ErrorCode::ServerFull:
            return DisconnectCause::MaxCcuReached;
        case ErrorCode::ProtocolMismatch:
            return DisconnectCause::ProtocolMismatch;
        case ErrorCode::IdleTimeout:
            return DisconnectCause::ServerTimeout;
        case ErrorCode::ShuttingDown:
            return DisconnectCause::ServerShutdown;
        default:
            return DisconnectCause::Rejected;
    }
}

}  // namespace

WireLimits ClientLimits::ReadLimits(std::uint32_t serverFrameBytes) {
    WireLimits limits = WireLimits::Ceilings();
    // The minimum is taken before the margin is added, so the server can lower the bound but not
    // raise it, and the sum cannot wrap: 65536 stays 65536 plus the margin, 4294967295 becomes
    // 1048576 plus the margin.
    limits.maxFrameBytes = std::min(serverFrameBytes, MAX_FRAME_BYTES) + kRelayMarginBytes;
    return limits;
}

void RoomClient::HandleFrame(const FrameView& frame) {
    // Dispatch decodes the frame into its message type, and overload resolution picks the Handle
    // for it. The message is passed as non-const so that OnCallRelayed can move its contents out.
    const DispatchResult result =
        Dispatch(ServerMessages{}, frame, m_readLimits, [this](auto& msg) { Handle(msg); });
    if (result == DispatchResult::Malformed) {
        Log(fmt::format("unreadable {} from the server", ToString(frame.type)));
        return End(DisconnectCause::ProtocolMismatch);
    }
    if (result == DispatchResult::UnknownType) {
        Log(fmt::format("unknown frame type {} from the server", static_cast<int>(frame.type)));
        return End(DisconnectCause::ProtocolMismatch);
    }
}

// One handler per message the server sends (ServerMessages).
void RoomClient::Handle(Welcome& m) { OnWelcome(m); }

void RoomClient::Handle(Error& m) {
    Log(fmt::format("the server closes the connection: {}", m.text));
    // Ending here records the server's own reason; waiting for the close would report
    // ClosedByServer.
    End(CauseOf(m.code));
}

// Nothing to do: ReadIncoming has already noted the time for whatever bytes arrive.
void RoomClient::Handle(Pong&) {}

void RoomClient::Handle(room::PlayersOnline& m) {
    // Capped so that a huge count does not turn negative; -1 is the value held before the first
    // answer.
    m_playersOnline = static_cast<int>(std::min<std::uint32_t>(m.count, 0x7FFFFFFF));
    m_listener->OnPlayersOnline(m_playersOnline);
}

void RoomClient::Handle(Joined& m) { OnJoined(m); }

void RoomClient::Handle(JoinFailed& m) {
    // Back in the lobby before the callback, because JoinRandomRoom and CreateRoom are ignored in
    // other states and a listener may want to try again right there.
    m_state = ConnectionState::Connected;
    if (m.reason == JoinFailure::NoMatch) return m_listener->OnJoinRandomFailed();
    m_listener->OnJoinFailed(m.reason);
}

void RoomClient::Handle(Left&) {
    // The room is cleared before the listener hears of it, so a callback sees the lobby and can
    // join another.
    m_state = ConnectionState::Connected;
    m_room = RoomInfo{};
    m_actor = 0;
    m_pendingStream.clear();
    m_listener->OnLeftRoom();
}

void RoomClient::Handle(PlayerEntered& m) {
    // Tested before the insertion: with 16 actors listed, one more ends the connection.
    if (m_room.actors.size() >= ClientLimits::MAX_ACTORS) return OverLimits("too many players in the room");
    const int actor = static_cast<int>(m.actor);
    // Keeps the order OnJoined sets up: 2 arriving in 1, 3, 4 goes between 1 and 3.
    m_room.actors.insert(std::upper_bound(m_room.actors.begin(), m_room.actors.end(), actor), actor);
    m_listener->OnPlayerEntered(actor);
}

void RoomClient::Handle(PlayerLeft& m) { OnPlayerLeft(static_cast<int>(m.actor)); }

void RoomClient::Handle(MasterSwitched& m) {
    // Objects without an owner entry follow at once, since OwnerOf falls back to this number.
    m_room.master = static_cast<int>(m.actor);
    m_listener->OnMasterSwitched(m_room.master);
}

void RoomClient::Handle(RoomFlags& m) {
    m_room.open = m.open;
    m_room.visible = m.visible;
    m_listener->OnRoomFlagsChanged();
}

void RoomClient::Handle(RoomPropertiesChanged& m) {
    for (const auto& p : m.properties) SetProperty(m_room.properties, p.key, p.value);
    // Counted after merging, because an incoming key may replace a value and not add one.
    if (m_room.properties.size() > ClientLimits::MAX_PROPERTIES)
        return OverLimits("too many room properties");
    // The listener gets just the changed properties; the merged set is in m_room.
    m_listener->OnRoomPropertiesChanged(m.properties);
}

void RoomClient::Handle(CallRelayed& m) { OnCallRelayed(m); }
void RoomClient::Handle(StreamRelayed& m) { OnStreamRelayed(m); }
void RoomClient::Handle(OwnershipChanged& m) { OnOwnershipChanged(m.ownership); }

void RoomClient::Handle(Refused& m) {
    Log(fmt::format("{} refused by the server (reason {})", ToString(m.request), static_cast<int>(m.reason)));
    m_listener->OnRefused(m.request, m.reason);
}

void RoomClient::OnWelcome(const Welcome& m) {
    // A repeated Welcome is ignored, or it would put a client that is in a room back in the lobby.
    if (m_state != ConnectionState::Connecting) return;
    m_clientId = m.clientId;
    m_limits = m.limits;
    // Decoding and the assembler must share the new bound, so both are updated together.
    m_readLimits = ClientLimits::ReadLimits(m.limits.maxFrameBytes);
    if (m_assembler) m_assembler->SetMaxFrameBytes(m_readLimits.maxFrameBytes);
    m_state = ConnectionState::Connected;
    m_lastSent = m_now;
    if (m_remote) {
        std::map<std::string, bool> rules;
        // For a repeated key the last rule wins. ReplaceAll also drops the rules that the server
        // no longer sends.
        for (const auto& r : m.rules) rules[r.key] = r.value;
        m_remote->ReplaceAll(rules);
    }
    m_listener->OnConnected();
}

void RoomClient::OnJoined(const Joined& m) {
    // Checked before anything is stored, so an oversized room is never partly taken over.
    if (m.actors.size() > ClientLimits::MAX_ACTORS || m.owners.size() > ClientLimits::MAX_OWNED_OBJECTS)
        return OverLimits("a room larger than a room can be");
    m_state = ConnectionState::InRoom;
    m_actor = static_cast<int>(m.actor);
    m_room = RoomInfo{};
    m_room.name = m.roomName;
    m_room.maxPlayers = m.room.maxPlayers;
    m_room.open = m.room.open;
    m_room.visible = m.room.visible;
    m_room.properties = m.room.properties;
    m_room.lobbyKeys = m.room.lobbyKeys;
    for (auto a : m.actors) m_room.actors.push_back(static_cast<int>(a));
    std::sort(m_room.actors.begin(), m_room.actors.end());
    m_room.master = static_cast<int>(m.master);
    for (const auto& o : m.owners) m_room.owners[o.objectId] = static_cast<int>(o.owner);
    // Both schedules start together, so the first write and the first send fall due in this same
    // Service.
    m_nextSerialize = m_nextSend = m_now;
    if (m.created) m_listener->OnCreatedRoom();
    // OnCreatedRoom may have left the room or disconnected; the joined callback would then be out
    // of date.
    if (m_state == ConnectionState::InRoom) m_listener->OnJoinedRoom();
}

void RoomClient::OnPlayerLeft(int actor) {
    std::erase(m_room.actors, actor);
    m_listener->OnPlayerLeft(actor);
}

// Records are decoded before the method runs: a call whose record does not decode is
// dropped whole, so a method never sees half its arguments.
void RoomClient::OnCallRelayed(CallRelayed& m) {
    CallInfo call;
    call.sender = static_cast<int>(m.sender);
    call.target = m.target;
    call.sequence = m.sequence;
    call.method = std::move(m.body.method);
    call.args = std::move(m.body.args);
    // Runs parallel to args: for a number followed by a record, entry 0 stays empty and entry 1
    // holds the decoded object.
    call.records.resize(call.args.size());
    for (std::size_t i = 0; i < call.args.size(); ++i) {
        const Record* record = std::get_if<Record>(&call.args[i]);
        if (!record) continue;
        call.records[i] = m_codecs.Decode(*record);
        // Empty covers an unknown type code as well as bytes the decoder refused.
        if (!call.records[i].has_value()) {
            Log(fmt::format("call {} dropped: its record of type {} does not decode", call.method,
                            record->code));
            return;
        }
    }
    auto it = m_methods.find(call.method);
    if (it == m_methods.end()) return Log(fmt::format("call {} dropped: no such method", call.method));
    it->second(call);
}

void RoomClient::OnStreamRelayed(const StreamRelayed& m) {
    for (const auto& e : m.entries) {
        auto it = m_observed.find(e.entry.objectId);
        // An entry for an object not observed here is skipped, and the rest of the batch is still
        // delivered.
        if (it != m_observed.end() && it->second.read)
            it->second.read(static_cast<int>(e.sender), e.entry.data);
    }
}

void RoomClient::OnOwnershipChanged(const Ownership& o) {
    // Owner 0 gives the object back to the master: without an entry, OwnerOf answers with the
    // master. Erasing comes before the size check, so it works on a full table too.
    if (o.owner == 0)
        m_room.owners.erase(o.objectId);
    else if (m_room.owners.size() >= ClientLimits::MAX_OWNED_OBJECTS && !m_room.owners.contains(o.objectId))
        return OverLimits("too many owned objects");
    else
        m_room.owners[o.objectId] = static_cast<int>(o.owner);
    // OwnerOf is reported, not the raw number: with master 3, an owner of 0 reaches the listener
    // as 3.
    m_listener->OnOwnershipChanged(o.objectId, OwnerOf(o.objectId));
}

}  // namespace zenarch::room
