// What the client does with each frame the server sends.
#include <algorithm>

#include <fmt/format.h>

#include "platform/room/room_client.h"

namespace zenarch::room {
namespace {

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
    limits.maxFrameBytes = std::min(serverFrameBytes, MAX_FRAME_BYTES) + kRelayMarginBytes;
    return limits;
}

void RoomClient::HandleFrame(const FrameView& frame) {
    auto read = [&](auto& msg) {
        if (DecodeMessage(frame.payload, msg, m_readLimits)) return true;
        Log(fmt::format("unreadable {} from the server", ToString(frame.type)));
        End(DisconnectCause::ProtocolMismatch);
        return false;
    };
    switch (frame.type) {
        case MessageType::Welcome: {
            Welcome m;
            if (read(m)) OnWelcome(m);
            return;
        }
        case MessageType::Error: {
            Error m;
            if (!read(m)) return;
            Log(fmt::format("the server closes the connection: {}", m.text));
            return End(CauseOf(m.code));
        }
        case MessageType::Pong: {
            Pong m;
            read(m);
            return;
        }
        case MessageType::PlayersOnline: {
            room::PlayersOnline m;
            if (!read(m)) return;
            m_playersOnline = static_cast<int>(std::min<std::uint32_t>(m.count, 0x7FFFFFFF));
            return m_listener->OnPlayersOnline(m_playersOnline);
        }
        case MessageType::Joined: {
            Joined m;
            if (read(m)) OnJoined(m);
            return;
        }
        case MessageType::JoinFailed: {
            JoinFailed m;
            if (!read(m)) return;
            m_state = ConnectionState::Connected;
            if (m.reason == JoinFailure::NoMatch) return m_listener->OnJoinRandomFailed();
            return m_listener->OnJoinFailed(m.reason);
        }
        case MessageType::Left: {
            Left m;
            if (!read(m)) return;
            m_state = ConnectionState::Connected;
            m_room = RoomInfo{};
            m_actor = 0;
            m_pendingStream.clear();
            return m_listener->OnLeftRoom();
        }
        case MessageType::PlayerEntered: {
            PlayerEntered m;
            if (!read(m)) return;
            if (m_room.actors.size() >= ClientLimits::MAX_ACTORS)
                return OverLimits("too many players in the room");
            const int actor = static_cast<int>(m.actor);
            m_room.actors.insert(std::upper_bound(m_room.actors.begin(), m_room.actors.end(), actor), actor);
            return m_listener->OnPlayerEntered(actor);
        }
        case MessageType::PlayerLeft: {
            PlayerLeft m;
            if (read(m)) OnPlayerLeft(static_cast<int>(m.actor));
            return;
        }
        case MessageType::MasterSwitched: {
            MasterSwitched m;
            if (!read(m)) return;
            m_room.master = static_cast<int>(m.actor);
            return m_listener->OnMasterSwitched(m_room.master);
        }
        case MessageType::RoomFlags: {
            RoomFlags m;
            if (!read(m)) return;
            m_room.open = m.open;
            m_room.visible = m.visible;
            return m_listener->OnRoomFlagsChanged();
        }
        case MessageType::RoomProperties: {
            RoomPropertiesChanged m;
            if (!read(m)) return;
            for (const auto& p : m.properties) SetProperty(m_room.properties, p.key, p.value);
            if (m_room.properties.size() > ClientLimits::MAX_PROPERTIES)
                return OverLimits("too many room properties");
            return m_listener->OnRoomPropertiesChanged(m.properties);
        }
        case MessageType::CallRelayed: {
            CallRelayed m;
            if (read(m)) OnCallRelayed(m);
            return;
        }
        case MessageType::StreamRelayed: {
            StreamRelayed m;
            if (read(m)) OnStreamRelayed(m);
            return;
        }
        case MessageType::OwnershipChanged: {
            OwnershipChanged m;
            if (read(m)) OnOwnershipChanged(m.ownership);
            return;
        }
        case MessageType::Refused: {
            Refused m;
            if (!read(m)) return;
            Log(fmt::format("{} refused by the server (reason {})", ToString(m.request),
                            static_cast<int>(m.reason)));
            return m_listener->OnRefused(m.request, m.reason);
        }
        default:
            Log(fmt::format("unknown frame type {} from the server", static_cast<int>(frame.type)));
            return End(DisconnectCause::ProtocolMismatch);
    }
}

void RoomClient::OnWelcome(const Welcome& m) {
    if (m_state != ConnectionState::Connecting) return;
    m_clientId = m.clientId;
    m_limits = m.limits;
    m_readLimits = ClientLimits::ReadLimits(m.limits.maxFrameBytes);
    if (m_assembler) m_assembler->SetMaxFrameBytes(m_readLimits.maxFrameBytes);
    m_state = ConnectionState::Connected;
    m_lastSent = m_now;
    if (m_remote) {
        std::map<std::string, bool> rules;
        for (const auto& r : m.rules) rules[r.key] = r.value;
        m_remote->ReplaceAll(rules);
    }
    m_listener->OnConnected();
}

void RoomClient::OnJoined(const Joined& m) {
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
    m_nextSerialize = m_nextSend = m_now;
    if (m.created) m_listener->OnCreatedRoom();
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
    call.records.resize(call.args.size());
    for (std::size_t i = 0; i < call.args.size(); ++i) {
        const Record* record = std::get_if<Record>(&call.args[i]);
        if (!record) continue;
        call.records[i] = m_codecs.Decode(*record);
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
        if (it != m_observed.end() && it->second.read)
            it->second.read(static_cast<int>(e.sender), e.entry.data);
    }
}

void RoomClient::OnOwnershipChanged(const Ownership& o) {
    if (o.owner == 0)
        m_room.owners.erase(o.objectId);
    else if (m_room.owners.size() >= ClientLimits::MAX_OWNED_OBJECTS && !m_room.owners.contains(o.objectId))
        return OverLimits("too many owned objects");
    else
        m_room.owners[o.objectId] = static_cast<int>(o.owner);
    m_listener->OnOwnershipChanged(o.objectId, OwnerOf(o.objectId));
}

}  // namespace zenarch::room
