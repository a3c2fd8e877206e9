// Rooms: matchmaking, the master, calls, streams and ownership.
#include <algorithm>

#include <fmt/format.h>

#include "room/room_host.h"
#include "room/room_host_state.h"

namespace zenarch::room {

RoomHost::Room* RoomHost::FindJoinable(Version& v, const JoinRandom& m) {
    // Not a structured binding: the lambda below captures the room, which C++20 allows
    // only for plain variables.
    for (const auto& entry : v.joinable) {
        Room* room = entry.second;
        if (m.maxPlayers != 0 && room->options.maxPlayers != m.maxPlayers) continue;
        const bool matches = std::all_of(m.filter.begin(), m.filter.end(), [&](const Property& p) {
            const auto& keys = room->options.lobbyKeys;
            if (std::find(keys.begin(), keys.end(), p.key) == keys.end()) return false;
            const Value* value = FindProperty(room->options.properties, p.key);
            return value && *value == p.value;
        });
        if (matches) return room;
    }
    return nullptr;
}

// Join and create happen in the one call, on the one thread: two clients asking at the
// same moment are served one after the other, so the second finds the first one's room.
void RoomHost::OnJoinRandom(Client& c, JoinRandom& m) {
    if (c.room) return SendTo(c, JoinFailed{JoinFailure::AlreadyInRoom});
    if (Room* room = FindJoinable(*c.version, m)) return Enter(c, *room, false);
    if (!m.createIfNone) return SendTo(c, JoinFailed{JoinFailure::NoMatch});
    OnCreateRoom(c, m.options);
}

// The largest join answer a room can give: its options, its owned objects and a full room
// of actors. A room is kept within the frame limit, so that every joiner can read it.
bool RoomHost::JoinAnswerFits(RoomOptions& options, std::size_t owners) const {
    std::vector<std::uint8_t> encoded;
    WriteStream stream(encoded);
    if (!options.Serialize(stream, WireLimits::Ceilings())) return false;
    constexpr std::size_t kRoomName = 2 + sizeof("room-4294967295") - 1;
    constexpr std::size_t kFixed = kFrameHeaderBytes + kRoomName + 4 + 4 + 1 + 2 + 2;
    const std::size_t bytes = kFixed + encoded.size() + 4 * std::size_t{options.maxPlayers} + 8 * owners;
    return bytes <= m_settings.wire.maxFrameBytes;
}

void RoomHost::OnCreateRoom(Client& c, RoomOptions& options) {
    if (c.room) return SendTo(c, JoinFailed{JoinFailure::AlreadyInRoom});
    if (m_rooms.size() >= m_settings.maxRooms || !JoinAnswerFits(options, 0))
        return SendTo(c, JoinFailed{JoinFailure::RoomLimit});
    Room* room = MakeRoom(c, std::move(options));
    Enter(c, *room, true);
}

RoomHost::Room* RoomHost::MakeRoom(Client& c, RoomOptions options) {
    auto room = std::make_unique<Room>();
    room->id = m_nextRoomId++;
    room->name = fmt::format("room-{}", room->id);
    room->version = c.version;
    room->options = std::move(options);
    ++c.version->rooms;
    Room* raw = room.get();
    m_rooms.emplace(raw->id, std::move(room));
    return raw;
}

void RoomHost::Enter(Client& c, Room& room, bool created) {
    c.room = &room;
    c.actor = room.nextActor++;
    if (room.members.empty()) room.master = c.actor;
    room.members.push_back(&c);
    UpdateJoinable(room);
    Joined j;
    j.roomName = room.name;
    j.actor = c.actor;
    j.master = room.master;
    j.created = created;
    j.room = room.options;
    for (const Client* m : room.members) j.actors.push_back(m->actor);
    for (const auto& [object, owner] : room.owners) j.owners.push_back(Ownership{object, owner});
    SendTo(c, j);
    Broadcast(room, PlayerEntered{c.actor}, c.actor);
}

void RoomHost::OnLeaveRoom(Client& c) {
    if (!c.room) return Refuse(c, MessageType::LeaveRoom, Refusal::NotInRoom);
    LeaveCurrentRoom(c);
    SendTo(c, Left{});
}

// The others see the player leave; the lowest actor left takes over as master; the
// leaver's objects go back to the master.
void RoomHost::LeaveCurrentRoom(Client& c) {
    Room* room = c.room;
    if (!room) return;
    const std::uint32_t actor = c.actor;
    std::erase(room->members, &c);
    c.room = nullptr;
    c.actor = 0;
    if (room->members.empty()) {
        room->version->joinable.erase(room->id);
        --room->version->rooms;
        Version* v = room->version;
        m_rooms.erase(room->id);
        if (v->online == 0 && v->rooms == 0) m_versions.erase(v->name);
        return;
    }
    Broadcast(*room, PlayerLeft{actor});
    if (room->master == actor) {
        room->master = room->members.front()->actor;
        Broadcast(*room, MasterSwitched{room->master});
    }
    for (auto it = room->owners.begin(); it != room->owners.end();) {
        if (it->second != actor) {
            ++it;
            continue;
        }
        Broadcast(*room, OwnershipChanged{Ownership{it->first, 0}});
        it = room->owners.erase(it);
    }
    UpdateJoinable(*room);
}

void RoomHost::UpdateJoinable(Room& room) {
    const bool joinable =
        room.options.open && room.options.visible && room.members.size() < room.options.maxPlayers;
    if (joinable == room.joinable) return;
    room.joinable = joinable;
    if (joinable)
        room.version->joinable.emplace(room.id, &room);
    else
        room.version->joinable.erase(room.id);
}

void RoomHost::Refuse(Client& c, MessageType request, Refusal reason) { SendTo(c, Refused{request, reason}); }

void RoomHost::OnSetRoomFlags(Client& c, const SetRoomFlags& m) {
    if (!c.room) return Refuse(c, m.kType, Refusal::NotInRoom);
    if (c.room->master != c.actor) return Refuse(c, m.kType, Refusal::NotMaster);
    c.room->options.open = m.open;
    c.room->options.visible = m.visible;
    UpdateJoinable(*c.room);
    Broadcast(*c.room, RoomFlags{m.open, m.visible});
}

void RoomHost::OnSetRoomProperties(Client& c, const SetRoomProperties& m) {
    if (!c.room) return Refuse(c, m.kType, Refusal::NotInRoom);
    if (c.room->master != c.actor) return Refuse(c, m.kType, Refusal::NotMaster);
    Properties merged = c.room->options.properties;
    for (const auto& p : m.properties) SetProperty(merged, p.key, p.value);
    if (merged.size() > m_settings.wire.maxProperties) return Refuse(c, m.kType, Refusal::Limit);
    RoomOptions changed = c.room->options;
    changed.properties = std::move(merged);
    if (!JoinAnswerFits(changed, c.room->owners.size())) return Refuse(c, m.kType, Refusal::Limit);
    c.room->options = std::move(changed);
    Broadcast(*c.room, RoomPropertiesChanged{m.properties});
}

void RoomHost::OnCall(Client& c, Call& m) {
    if (!c.room) return Refuse(c, m.kType, Refusal::NotInRoom);
    Room& room = *c.room;
    CallRelayed relayed;
    relayed.sender = c.actor;
    relayed.target = m.target;
    relayed.body = std::move(m.body);
    // The room's waiting stream writes go out first, in the same write as the call: the
    // receivers get them a little early and the server saves a write per receiver.
    if (m.target != Target::Actor && !room.streams.empty()) FlushStreams(room);
    switch (m.target) {
        case Target::AllViaServer:
            relayed.sequence = ++room.sequence;
            return Broadcast(room, relayed);
        case Target::Others:
            return Broadcast(room, relayed, c.actor);
        case Target::Actor: {
            auto it = std::find_if(room.members.begin(), room.members.end(),
                                   [&](const Client* x) { return x->actor == m.actor; });
            if (it == room.members.end()) return Refuse(c, m.kType, Refusal::NoSuchActor);
            return SendTo(**it, relayed);
        }
    }
}

// Only the owner's writes travel. A write that crossed a transfer on its way is dropped
// quietly: the new owner's next write replaces it. The writes wait for the room's next
// package, so that a receiver gets one frame for the writes of all the others.
void RoomHost::OnStreamBatch(Client& c, StreamBatch& m) {
    if (!c.room) return Refuse(c, m.kType, Refusal::NotInRoom);
    Room& room = *c.room;
    const std::size_t before = room.streams.size();
    for (auto& e : m.entries) {
        auto it = room.owners.find(e.objectId);
        const std::uint32_t owner = it == room.owners.end() ? room.master : it->second;
        if (owner == c.actor) room.streams.push_back(RelayedEntry{c.actor, std::move(e)});
    }
    if (room.streams.size() == before) return;
    if (m_settings.streamInterval <= 0 || room.streams.size() >= m_settings.wire.maxListEntries)
        return FlushStreams(room);
    if (room.streamQueued) return;
    room.streamQueued = true;
    m_streamsDue.emplace_back(room.id, m_now + m_settings.streamInterval);
}

// Each receiver's package is cut into frames that stay within the frame limit, however
// many writes the room gathered.
void RoomHost::FlushStreams(Room& room) {
    room.streamQueued = false;
    if (room.streams.empty()) return;
    std::vector<RelayedEntry> pending;
    pending.swap(room.streams);
    const std::size_t budget = m_settings.wire.maxFrameBytes > 64 ? m_settings.wire.maxFrameBytes - 64 : 0;
    const std::vector<Client*> members = room.members;
    for (Client* member : members) {
        StreamRelayed relayed;
        std::size_t bytes = 0;
        for (const auto& e : pending) {
            if (e.sender == member->actor) continue;
            const std::size_t size = 12 + e.entry.data.size();
            if (!relayed.entries.empty() &&
                (bytes + size > budget || relayed.entries.size() == m_settings.wire.maxListEntries)) {
                SendTo(*member, relayed);
                relayed.entries.clear();
                bytes = 0;
            }
            relayed.entries.push_back(e);
            bytes += size;
        }
        if (!relayed.entries.empty()) SendTo(*member, relayed);
    }
}

// Packages fall due in the order they were queued: the interval is the same for all.
void RoomHost::FlushDueStreams(double now) {
    while (!m_streamsDue.empty() && m_streamsDue.front().second <= now) {
        const std::uint32_t id = m_streamsDue.front().first;
        m_streamsDue.pop_front();
        auto room = m_rooms.find(id);
        if (room != m_rooms.end() && room->second->streamQueued) FlushStreams(*room->second);
    }
}

void RoomHost::OnTransferOwnership(Client& c, const TransferOwnership& m) {
    if (!c.room) return Refuse(c, m.kType, Refusal::NotInRoom);
    Room& room = *c.room;
    auto it = room.owners.find(m.objectId);
    const std::uint32_t owner = it == room.owners.end() ? room.master : it->second;
    if (c.actor != owner && c.actor != room.master) return Refuse(c, m.kType, Refusal::NotOwner);
    const bool present = std::any_of(room.members.begin(), room.members.end(),
                                     [&](const Client* x) { return x->actor == m.newOwner; });
    if (!present) return Refuse(c, m.kType, Refusal::NoSuchActor);
    if (it == room.owners.end() && (room.owners.size() >= m_settings.maxObjectsPerRoom ||
                                    !JoinAnswerFits(room.options, room.owners.size() + 1)))
        return Refuse(c, m.kType, Refusal::Limit);
    room.owners[m.objectId] = m.newOwner;
    Broadcast(room, OwnershipChanged{Ownership{m.objectId, m.newOwner}});
}

void RoomHost::OnBackground(Client& c, const Background& m, double now) {
    c.lastHeard = now;
    c.allowance = m.allowanceMs == 0 ? m_settings.idleTimeout
                                     : std::min(m.allowanceMs / 1000.0, m_settings.backgroundTimeout);
    c.allowance = std::max(c.allowance, m_settings.idleTimeout);
}

}  // namespace zenarch::room
