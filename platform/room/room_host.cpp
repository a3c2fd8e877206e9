/*
 * Runs the server side of the rooms without sockets or a clock of its own: the caller hands in
 * connections, bytes and the time, and answers leave through HostOutput. Bytes go from Received
 * through the client's assembler to HandleFrame, which checks rate and greeting before a handler
 * changes the rooms and sends the result. Clients, rooms and versions point at each other, so a
 * client has to leave through Forget. One whose output is full is only marked during a send;
 * DropLagging removes it afterwards. Update has to be called regularly for stream packages,
 * time-outs and player counts.
 */
#include "platform/room/room_host.h"

#include <algorithm>

#include <fmt/format.h>

namespace zenarch::room {

// The players and rooms of one game version; matchmaking does not cross versions. Made by the
// first Hello that names it, erased when both counts are back at 0. Held by unique_ptr, so clients
// and rooms can keep its address.
struct RoomHost::Version {
    std::string name;
    std::uint32_t online = 0;
    std::uint32_t rooms = 0;
    bool changed = false;
    std::map<std::uint32_t, Room*> joinable;  // by room id: the oldest room is filled first
};

struct RoomHost::Room {
    std::uint32_t id = 0;
    std::string name;
    Version* version = nullptr;
    RoomOptions options;
    std::vector<Client*> members;  // in actor order: actors are numbered as they enter
    // Never goes back: a number is not given twice in a room, so a waiting stream write of a
    // player who left is not taken for a newcomer's.
    std::uint32_t nextActor = 1;
    std::uint32_t master = 0;
    std::uint32_t sequence = 0;                     // order number of the last all-via-server call
    std::map<std::uint32_t, std::uint32_t> owners;  // object → actor, for objects not left to the master
    std::vector<RelayedEntry> streams;              // writes waiting for the next package
    bool streamQueued = false;                      // a package is due (m_streamsDue)
    bool joinable = false;
};

// One connection, from Connected to Disconnected. Rooms hold raw pointers to it, so its slot may
// be emptied only after Forget.
struct RoomHost::Client {
    ConnectionId id = 0;
    std::uint32_t clientId = 0;
    bool welcomed = false;
    bool closing = false;
    Version* version = nullptr;
    Room* room = nullptr;
    std::uint32_t actor = 0;
    FrameAssembler assembler;
    double lastHeard = 0;
    double allowance = 0;  // silence allowed before the time-out
    double tokens = 0;     // rate limit bucket
    double lastRefill = 0;
};

RoomHost::RoomHost(HostSettings settings, HostOutput& output, Log log)
    : m_settings(std::move(settings)), m_output(output), m_log(std::move(log)) {}

RoomHost::~RoomHost() = default;

RoomHost::Client* RoomHost::Find(ConnectionId id) {
    if (id >= m_clients.size() || !m_clients[id] || m_clients[id]->closing) return nullptr;
    return m_clients[id].get();
}

// The id is the index into m_clients, which grows to the highest id used. An id may come again
// only after Disconnected: a client replaced earlier would still be pointed to by its room.
void RoomHost::Connected(ConnectionId id, double now) {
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
    // The newcomer is already counted: with maxClients 100 the 101st gets ServerFull. It needs its
    // slot all the same, to be sent the error, and counts until Disconnected.
    if (m_connected > m_settings.maxClients) Fail(*m_clients[id], ErrorCode::ServerFull);
}

// The client stays valid even if one of its frames fails it, because only Disconnected empties the
// slot. The output must therefore not call Disconnected from within Send or Close.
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

// Needed also for a connection the host closed itself: only here is the slot freed and the count
// lowered. Forget comes first, so that the room drops its pointer. A repeated call finds no slot
// and does nothing.
void RoomHost::Disconnected(ConnectionId id, double) {
    if (id >= m_clients.size() || !m_clients[id]) return;
    Forget(*m_clients[id]);
    m_clients[id].reset();
    --m_connected;
    DropLagging();
}

// Token bucket that holds one second of messages at most. At 50 per second, a client that spent
// its 50 tokens has 5 again after 0.1 seconds; after ten quiet seconds it has 50, not 500.
bool RoomHost::Admit(Client& c, double now) {
    const double rate = m_settings.messagesPerSecond;
    c.tokens = std::min(rate, c.tokens + (now - c.lastRefill) * rate);
    c.lastRefill = now;
    if (c.tokens < 1.0) return false;
    c.tokens -= 1.0;
    return true;
}

// Ends the connection, where Refuse only turns down one request. The error goes out before Forget,
// which sets closing and so stops all sending to this client.
void RoomHost::Fail(Client& c, ErrorCode code) {
    if (c.closing) return;
    if (m_log)
        m_log(fmt::format("client {} disconnected: {}", c.clientId ? c.clientId : c.id, ToString(code)));
    ++m_stats.disconnectedForFaults;
    SendTo(c, Error{code, ToString(code)});
    Forget(c);
    m_output.Close(c.id);
}

// Takes the client out of its room and its version; the slot stays until Disconnected.
// Safe to call twice: every step checks whether it is still to do.
void RoomHost::Forget(Client& c) {
    // The room goes first: the client still counts in online here, so LeaveCurrentRoom cannot
    // erase the version that the next lines use.
    LeaveCurrentRoom(c);
    if (Version* v = c.version) {
        --v->online;
        v->changed = true;
        c.version = nullptr;
        if (v->online == 0 && v->rooms == 0) m_versions.erase(v->name);
    }
    c.closing = true;
}

// Each frame, a Ping too, costs a token and counts as a sign of life. The check on welcomed lets
// the handlers use c.version without a null test, as OnHello sets both together.
void RoomHost::HandleFrame(Client& c, const FrameView& frame, double now) {
    ++m_stats.framesIn;
    c.lastHeard = now;
    if (!Admit(c, now)) return Fail(c, ErrorCode::RateLimited);
    if (!c.welcomed && frame.type != MessageType::Hello) return Fail(c, ErrorCode::NotWelcomed);
    const WireLimits& wire = m_settings.wire;
    auto read = [&](auto& msg) {
        if (DecodeMessage(frame.payload, msg, wire)) return true;
        Fail(c, ErrorCode::Malformed);
        return false;
    };
    switch (frame.type) {
        case MessageType::Hello: {
            Hello m;
            if (read(m)) OnHello(c, m);
            return;
        }
        case MessageType::Ping: {
            Ping m;
            if (read(m)) SendTo(c, Pong{m.token});
            return;
        }
        case MessageType::PlayersOnlineRequest: {
            PlayersOnlineRequest m;
            if (read(m)) SendTo(c, PlayersOnline{c.version->online});
            return;
        }
        case MessageType::JoinRandom: {
            JoinRandom m;
            if (read(m)) OnJoinRandom(c, m);
            return;
        }
        case MessageType::CreateRoom: {
            CreateRoom m;
            if (read(m)) OnCreateRoom(c, m.options);
            return;
        }
        case MessageType::LeaveRoom: {
            LeaveRoom m;
            if (read(m)) OnLeaveRoom(c);
            return;
        }
        case MessageType::SetRoomFlags: {
            SetRoomFlags m;
            if (read(m)) OnSetRoomFlags(c, m);
            return;
        }
        case MessageType::SetRoomProperties: {
            SetRoomProperties m;
            if (read(m)) OnSetRoomProperties(c, m);
            return;
        }
        case MessageType::Call: {
            Call m;
            if (read(m)) OnCall(c, m);
            return;
        }
        case MessageType::StreamBatch: {
            StreamBatch m;
            if (read(m)) OnStreamBatch(c, m);
            return;
        }
        case MessageType::TransferOwnership: {
            TransferOwnership m;
            if (read(m)) OnTransferOwnership(c, m);
            return;
        }
        case MessageType::Background: {
            Background m;
            if (read(m)) OnBackground(c, m, now);
            return;
        }
        default:
            return Fail(c, ErrorCode::UnknownType);
    }
}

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
    c.clientId = m_nextClientId++;
    Welcome w;
    w.clientId = c.clientId;
    // Times are told in milliseconds, so an idleTimeout of 10 goes out as 10000. The message rate
    // is sent in 16 bits: a setting of 70000 is told as 65535.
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

// The first match in id order wins. The joinable map holds only open, visible rooms with a free
// place, so that is not checked again. A maxPlayers of 0 accepts any size, an empty filter any
// properties.
RoomHost::Room* RoomHost::FindJoinable(Version& v, const JoinRandom& m) {
    for (auto& [id, room] : v.joinable) {
        if (m.maxPlayers != 0 && room->options.maxPlayers != m.maxPlayers) continue;
        const bool matches = std::all_of(m.filter.begin(), m.filter.end(), [&](const Property& p) {
            const auto& keys = room->options.lobbyKeys;
            // A property counts only if the room lists its key in lobbyKeys: a filter on map = 2
            // passes over a room that has map = 2 but does not list map.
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

void RoomHost::OnCreateRoom(Client& c, RoomOptions& options) {
    if (c.room) return SendTo(c, JoinFailed{JoinFailure::AlreadyInRoom});
    if (m_rooms.size() >= m_settings.maxRooms) return SendTo(c, JoinFailed{JoinFailure::RoomLimit});
    Room* room = MakeRoom(c, std::move(options));
    Enter(c, *room, true);
}

// The room is still empty and not joinable. Enter has to follow at once, since a room is removed
// only when its last member leaves.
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
    // The last one out removes the room. A stream package still queued for it stays in
    // m_streamsDue and is skipped there, because the id is no longer found.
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
        // Members stand in actor order, so the first is the lowest: when 1 leaves 1, 2 and 3,
        // actor 2 takes over.
        room->master = room->members.front()->actor;
        Broadcast(*room, MasterSwitched{room->master});
    }
    // Comes after the master switch, so that receivers know the new master when an object goes
    // back to it. The message says so with owner 0, the map by having no entry.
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

// Has to run after each change to open, visible or the members, or matchmaking would offer a full
// or closed room. With maxPlayers 2, the second entry takes the room off the list and a leaver
// puts it back.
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
    // Merged in a copy, so that a refusal leaves the room untouched: with a limit of 32, 31
    // properties and two new keys make 33, and neither is kept.
    Properties merged = c.room->options.properties;
    for (const auto& p : m.properties) SetProperty(merged, p.key, p.value);
    if (merged.size() > m_settings.wire.maxProperties) return Refuse(c, m.kType, Refusal::Limit);
    c.room->options.properties = std::move(merged);
    Broadcast(*c.room, RoomPropertiesChanged{m.properties});
}

// The sender's number comes from the connection, not from the message. A call to a single actor
// does not flush the waiting stream writes, so it can arrive before writes that were sent earlier.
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
            // One count per room, raised and broadcast in the same step: the members, the sender
            // included, are sent these calls in the same order.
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
        // No entry means the object is the master's. With master 1 and object 7 given to actor 3,
        // a write to 7 by actor 1 is dropped and one by 3 is kept.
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
    // Sizes are reckoned, not measured: 12 bytes per write on top of its data. With frames of 1024
    // the budget is 960; writes of 100 bytes count 112, eight make 896, and the ninth would make
    // 1008, so it opens a new frame.
    const std::size_t budget = m_settings.wire.maxFrameBytes > 64 ? m_settings.wire.maxFrameBytes - 64 : 0;
    const std::vector<Client*> members = room.members;
    for (Client* member : members) {
        StreamRelayed relayed;
        std::size_t bytes = 0;
        for (const auto& e : pending) {
            if (e.sender == member->actor) continue;
            const std::size_t size = 12 + e.entry.data.size();
            // The test for a non-empty list lets a write larger than the whole budget travel
            // alone, without an empty frame before it.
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
    // An entry can outlive its package when a call flushed the room first. With an interval of
    // 0.05: queued at 1.00, flushed at 1.02, queued again at 1.03. The old entry then sends the
    // second package at 1.05, and the one due at 1.08 finds streamQueued clear.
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
    // The owner may give its object away, and the master may move any object. The limit below
    // counts only for an object without an entry; one already listed can still change hands in a
    // full map.
    if (c.actor != owner && c.actor != room.master) return Refuse(c, m.kType, Refusal::NotOwner);
    const bool present = std::any_of(room.members.begin(), room.members.end(),
                                     [&](const Client* x) { return x->actor == m.newOwner; });
    if (!present) return Refuse(c, m.kType, Refusal::NoSuchActor);
    if (it == room.owners.end() && room.owners.size() >= m_settings.maxObjectsPerRoom)
        return Refuse(c, m.kType, Refusal::Limit);
    room.owners[m.objectId] = m.newOwner;
    Broadcast(room, OwnershipChanged{Ownership{m.objectId, m.newOwner}});
}

// The allowance holds until the next Background message and is never shorter than the idle
// time-out. With idleTimeout 10 and backgroundTimeout 60, a request of 30000 gives 30 seconds,
// 300000 gives 60, and both 2000 and 0 give 10.
void RoomHost::OnBackground(Client& c, const Background& m, double now) {
    c.lastHeard = now;
    c.allowance = m.allowanceMs == 0 ? m_settings.idleTimeout
                                     : std::min(m.allowanceMs / 1000.0, m_settings.backgroundTimeout);
    c.allowance = std::max(c.allowance, m_settings.idleTimeout);
}

// Encodes into m_scratch, which Broadcast uses too, so no other message may be encoded until these
// bytes are handed over.
template <class M>
void RoomHost::SendTo(Client& c, const M& msg) {
    m_scratch.clear();
    AppendFrame(m_scratch, msg, WireLimits::Ceilings());
    SendBytes(c, m_scratch);
}

// A lagging client is only listed here. Forget would broadcast, overwriting m_scratch, and shorten
// room.members, while a Broadcast further up may still be reading both.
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

template <class M>
void RoomHost::Broadcast(Room& room, const M& msg, std::uint32_t exceptActor) {
    m_scratch.clear();
    AppendFrame(m_scratch, msg, WireLimits::Ceilings());
    // Copied: a receiver dropped for lagging leaves the room only after this loop.
    for (Client* member : room.members)
        if (member->actor != exceptActor) SendBytes(*member, m_scratch);
}

void RoomHost::Update(double now) {
    m_now = now;
    FlushDueStreams(now);
    // Time-outs are seconds long: a scan every tenth of a second is plenty.
    if (now - m_lastIdleScan >= 0.1) {
        m_lastIdleScan = now;
        // Fail neither adds nor empties a slot, so the loop can go on over m_clients.
        for (auto& slot : m_clients) {
            if (!slot || slot->closing) continue;
            if (now - slot->lastHeard > slot->allowance) Fail(*slot, ErrorCode::IdleTimeout);
        }
    }
    PushPlayersOnline(now);
    DropLagging();
}

// Goes only to clients outside a room, but the flags are cleared for all: a player back from a
// room learns the count at the next change or by asking.
void RoomHost::PushPlayersOnline(double now) {
    if (now - m_lastPush < m_settings.playersOnlineInterval) return;
    m_lastPush = now;
    bool any = false;
    for (auto& [name, v] : m_versions) any = any || v->changed;
    if (!any) return;
    for (auto& slot : m_clients)
        if (slot && !slot->closing && slot->welcomed && !slot->room && slot->version->changed)
            SendTo(*slot, PlayersOnline{slot->version->online});
    for (auto& [name, v] : m_versions) v->changed = false;
}

// Each Forget may broadcast and so find further lagging clients, hence the loop until the list is
// empty. It ends because SendBytes skips a closing client and so does not list it twice.
void RoomHost::DropLagging() {
    while (!m_lagging.empty()) {
        const ConnectionId id = m_lagging.back();
        m_lagging.pop_back();
        if (id < m_clients.size() && m_clients[id]) {
            Forget(*m_clients[id]);
        }
    }
}

// Unlike Fail, this neither logs nor counts a fault. The error again goes before Forget. Clients
// later in the loop still hear their room mates leave before their own turn comes.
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
    s.clients = m_connected;
    s.rooms = m_rooms.size();
    return s;
}

}  // namespace zenarch::room
