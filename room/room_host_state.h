#pragma once

// The room host's private state and the send helpers its two source files share: the
// connections and their framing (room_host.cpp), the rooms and what happens in them
// (room_host_rooms.cpp). Nothing outside the host includes this.
#include <map>
#include <string>
#include <vector>

#include "room/room_host.h"

namespace zenarch::room {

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
    std::uint32_t nextActor = 1;
    std::uint32_t master = 0;
    std::uint32_t sequence = 0;                     // order number of the last all-via-server call
    std::map<std::uint32_t, std::uint32_t> owners;  // object → actor, for objects not left to the master
    std::vector<RelayedEntry> streams;              // writes waiting for the next package
    bool streamQueued = false;                      // a package is due (m_streamsDue)
    bool joinable = false;
};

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

template <class M>
void RoomHost::SendTo(Client& c, const M& msg) {
    m_scratch.clear();
    AppendFrame(m_scratch, msg, WireLimits::Ceilings());
    SendBytes(c, m_scratch);
}

template <class M>
void RoomHost::Broadcast(Room& room, const M& msg, std::uint32_t exceptActor) {
    m_scratch.clear();
    AppendFrame(m_scratch, msg, WireLimits::Ceilings());
    // A receiver dropped for lagging leaves the room only after this loop.
    for (Client* member : room.members)
        if (member->actor != exceptActor) SendBytes(*member, m_scratch);
}

}  // namespace zenarch::room
