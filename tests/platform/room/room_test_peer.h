/*
 * Gives the room tests a client that logs what it is told, along with helpers for the room they
 * share. Peer makes itself the listener of its client, turns the events into short strings in
 * order of arrival and collects "Note" calls and stream data separately. Tests send through the
 * client and later look at these logs. JoinGame searches with the same level it would give a new
 * room, so peers that ask for one level can meet.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/room/room_client.h"

namespace zenarch::room::test {

// A client and everything it was told, in order.
struct Peer : RoomListener {
    std::unique_ptr<RoomClient> client;
    std::vector<std::string> events;
    std::vector<CallInfo> calls;
    std::vector<std::pair<int, std::vector<std::uint8_t>>> streamReads;  // sender, data
    // Set once and not cleared by a later disconnection, so it tells that a connection was made,
    // not that it still stands.
    bool connected = false;
    bool ended = false;
    DisconnectCause cause = DisconnectCause::None;
    int refusals = 0;

    // The client keeps `this` as listener and in the Note handler, so a Peer must stay at one
    // address. Its own destructor and the unique_ptr member already rule out moving and copying.
    explicit Peer(std::unique_ptr<RoomClient> c) : client(std::move(c)) {
        client->SetListener(this);
        client->RegisterMethod("Note", [this](const CallInfo& call) { calls.push_back(call); });
    }
    // Runs before the members are destroyed, so the client no longer points at this listener when
    // it goes itself.
    ~Peer() override { client->SetListener(nullptr); }

    RoomClient* operator->() { return client.get(); }
    bool InRoom() const { return client->State() == ConnectionState::InRoom; }
    // Compares whole strings over the full history: "left 2" does not match "left 20", and an
    // event from long ago still counts.
    bool Saw(const std::string& event) const {
        for (const auto& e : events)
            if (e == event) return true;
        return false;
    }

    void OnConnected() override {
        connected = true;
        events.push_back("connected");
    }
    void OnConnectionFailed(DisconnectCause c) override {
        ended = true;
        // Shared with OnDisconnected; the event string tells the two endings apart.
        cause = c;
        events.push_back("failed");
    }
    void OnDisconnected(DisconnectCause c) override {
        ended = true;
        cause = c;
        events.push_back("disconnected");
    }
    void OnJoinRandomFailed() override { events.push_back("random-failed"); }
    void OnJoinFailed(JoinFailure r) override { events.push_back("join-failed " + std::to_string(int(r))); }
    void OnCreatedRoom() override { events.push_back("created"); }
    void OnJoinedRoom() override { events.push_back("joined"); }
    void OnLeftRoom() override { events.push_back("left-room"); }
    void OnPlayerEntered(int a) override { events.push_back("entered " + std::to_string(a)); }
    void OnPlayerLeft(int a) override { events.push_back("left " + std::to_string(a)); }
    void OnMasterSwitched(int a) override { events.push_back("master " + std::to_string(a)); }
    void OnOwnershipChanged(std::uint32_t o, int a) override {
        events.push_back("owner " + std::to_string(o) + " " + std::to_string(a));
    }
    void OnRefused(MessageType, Refusal r) override {
        ++refusals;
        events.push_back("refused " + std::to_string(int(r)));
    }

    // Watches object `id`: writes `state` when owning it, records what others wrote.
    void Watch(std::uint32_t id, std::vector<std::uint8_t> state) {
        // The state is captured by value, so the same bytes are offered at each write. Incoming
        // data is copied out of the span, which owns nothing.
        client->Observe(id, RoomService::Observed{[state] { return state; },
                                                  [this](int sender, std::span<const std::uint8_t> d) {
                                                      streamReads.emplace_back(
                                                          sender,
                                                          std::vector<std::uint8_t>(d.begin(), d.end()));
                                                  }});
    }
    // One note call with an integer argument.
    bool Note(Target target, int value, int actor = 0) {
        return client->Call("Note", target, {Value(std::int32_t{value})}, actor);
    }
};

// A room of the game: four players, level "l" published to the lobby.
inline RoomOptions GameRoom(int level, std::uint8_t maxPlayers = 4) {
    RoomOptions o;
    o.maxPlayers = maxPlayers;
    o.properties = {Property{"l", Value(std::int32_t{level})}};
    o.lobbyKeys = {"l"};
    return o;
}

inline Properties LevelFilter(int level) { return {Property{"l", Value(std::int32_t{level})}}; }

inline void JoinGame(Peer& p, int level) {
    const RoomOptions options = GameRoom(level);
    // The 4 matches the default player count of GameRoom, so the search and the room made when it
    // finds none agree.
    p->JoinRandomRoom(LevelFilter(level), 4, &options);
}

// The integer of each note call seen, with its sender.
inline std::vector<std::pair<int, int>> NotesOf(const Peer& p) {
    std::vector<std::pair<int, int>> out;
    // A call whose first argument is missing or is not a 32-bit integer throws here, which fails
    // the test.
    for (const auto& c : p.calls) out.emplace_back(c.sender, std::get<std::int32_t>(c.args.at(0)));
    return out;
}

}  // namespace zenarch::room::test
