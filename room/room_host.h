#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "room/protocol.h"

// The room service itself: connections, versions, rooms, matchmaking, relayed calls,
// streams and ownership, limits and time-outs. It knows nothing of sockets: zenarch-server
// feeds it the bytes of its TCP connections, the in-process hub the bytes of its links, so
// that both serve exactly the same rules. Time is passed in (seconds, any origin); nothing
// here blocks, sleeps or starts a thread.
namespace zenarch::room {

using ConnectionId = std::uint32_t;

struct HostSettings {
    WireLimits wire;  // what a client may send
    std::uint32_t maxClients = 20000;
    std::uint32_t maxRooms = 10000;
    std::uint32_t messagesPerSecond = 100;  // per client, with a burst of one second's worth
    double idleTimeout = 10.0;              // silence allowed in the foreground (clients ping every second)
    double backgroundTimeout = 45.0;        // the most silence a client may ask for in the background
    double playersOnlineInterval = 1.0;     // the most often players online is pushed
    std::uint16_t maxObjectsPerRoom = 256;  // objects with an explicit owner
    // Stream writes of a room are relayed together, one package per receiver this often
    // (seconds; 0: each as it comes). Calls are never held back.
    double streamInterval = 1.0 / 3.0;
    std::vector<Rule> rules;  // the online rule set served in the Welcome
};

// Where the host's frames go. The transport owns the connection ids and never reuses one
// before it has called RoomHost::Disconnected for it.
class HostOutput {
public:
    virtual ~HostOutput() = default;
    // Queues bytes (whole frames) for the connection. Returns false when the connection
    // cannot take more (its reader has fallen too far behind); the host then drops it.
    virtual bool Send(ConnectionId id, std::span<const std::uint8_t> frames) = 0;
    // Sends what is queued, then closes. The transport reports Disconnected afterwards.
    virtual void Close(ConnectionId id) = 0;
};

struct HostStats {
    std::uint64_t clients = 0;
    std::uint64_t rooms = 0;
    std::uint64_t framesIn = 0;
    std::uint64_t framesOut = 0;  // one per receiver: a call relayed to four counts four
    std::uint64_t disconnectedForFaults = 0;
};

class RoomHost {
public:
    using Log = std::function<void(const std::string&)>;

    RoomHost(HostSettings settings, HostOutput& output, Log log = {});
    ~RoomHost();
    RoomHost(const RoomHost&) = delete;
    RoomHost& operator=(const RoomHost&) = delete;

    // A new connection. Past the client limit it is answered ServerFull and closed.
    void Connected(ConnectionId id, double now);
    void Received(ConnectionId id, std::span<const std::uint8_t> bytes, double now);
    // The connection is gone (closed by the peer, broken, or closed after Close).
    void Disconnected(ConnectionId id, double now);
    // Time-outs and the players-online pushes; call a few times a second.
    void Update(double now);
    // Tells every client the server is stopping and closes them.
    void Shutdown();

    HostStats Stats() const;
    const HostSettings& Settings() const { return m_settings; }

private:
    struct Client;
    struct Room;
    struct Version;

    Client* Find(ConnectionId id);
    void HandleFrame(Client& c, const FrameView& frame, double now);
    bool Admit(Client& c, double now);
    void Fail(Client& c, ErrorCode code);
    void Forget(Client& c);

    void Handle(Client& c, Hello& m, double now);
    void Handle(Client& c, Ping& m, double now);
    void Handle(Client& c, PlayersOnlineRequest& m, double now);
    void Handle(Client& c, JoinRandom& m, double now);
    void Handle(Client& c, CreateRoom& m, double now);
    void Handle(Client& c, LeaveRoom& m, double now);
    void Handle(Client& c, SetRoomFlags& m, double now);
    void Handle(Client& c, SetRoomProperties& m, double now);
    void Handle(Client& c, Call& m, double now);
    void Handle(Client& c, StreamBatch& m, double now);
    void Handle(Client& c, TransferOwnership& m, double now);
    void Handle(Client& c, Background& m, double now);
    void OnHello(Client& c, const Hello& m);
    void OnJoinRandom(Client& c, JoinRandom& m);
    void OnCreateRoom(Client& c, RoomOptions& options);
    void OnLeaveRoom(Client& c);
    void OnSetRoomFlags(Client& c, const SetRoomFlags& m);
    void OnSetRoomProperties(Client& c, const SetRoomProperties& m);
    void OnCall(Client& c, Call& m);
    void OnStreamBatch(Client& c, StreamBatch& m);
    void OnTransferOwnership(Client& c, const TransferOwnership& m);
    void OnBackground(Client& c, const Background& m, double now);

    Room* FindJoinable(Version& v, const JoinRandom& m);
    Room* MakeRoom(Client& c, RoomOptions options);
    bool JoinAnswerFits(RoomOptions& options, std::size_t owners) const;
    void Enter(Client& c, Room& room, bool created);
    void LeaveCurrentRoom(Client& c);
    void UpdateJoinable(Room& room);
    void Refuse(Client& c, MessageType request, Refusal reason);

    template <class M>
    void SendTo(Client& c, const M& msg);
    void SendBytes(Client& c, std::span<const std::uint8_t> frames);
    template <class M>
    void Broadcast(Room& room, const M& msg, std::uint32_t exceptActor = 0);
    void PushPlayersOnline(double now);
    void FlushStreams(Room& room);
    void FlushDueStreams(double now);
    void DropLagging();

    HostSettings m_settings;
    HostOutput& m_output;
    Log m_log;
    std::vector<std::unique_ptr<Client>> m_clients;  // by connection id
    std::map<std::uint32_t, std::unique_ptr<Room>> m_rooms;
    std::map<std::string, std::unique_ptr<Version>> m_versions;
    std::vector<std::uint8_t> m_scratch;
    std::vector<ConnectionId>
        m_lagging;  // receivers that could not take more, to drop after the current loop
    std::uint64_t m_connected = 0;
    std::uint32_t m_nextClientId = 1;
    std::uint32_t m_nextRoomId = 1;
    double m_now = 0;
    double m_lastPush = -1e9;
    double m_lastIdleScan = -1e9;
    std::deque<std::pair<std::uint32_t, double>> m_streamsDue;  // room id, when its writes go out
    HostStats m_stats;
};

}  // namespace zenarch::room
