#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "room/protocol_messages.h"

namespace zenarch::room {

// The room service settings a game applies before connecting. TCP gives some of them
// their meaning by itself; docs/protocol.md says how each one maps.
struct ServiceSettings {
    int sendRate = 3;                 // stream packages sent per second
    int serializationRate = 3;        // stream writes of each owned object per second
    double backgroundTimeout = 45.0;  // seconds the connection survives in the background
    bool crcEnabled = true;           // TCP checksums every segment: always on
    int quickResends = 3;             // TCP's fast retransmit: three duplicate acknowledgements
    int maxResends = 10;              // seconds of silence (one ping a second) before giving up
    double connectTimeout = 10.0;     // seconds from Connect to the server's Welcome
};

// Why a connection failed or ended.
enum class DisconnectCause {
    None,
    LocalDisconnect,   // Disconnect() was called
    ConnectRefused,    // nobody listens at the address, or it cannot be reached
    ConnectTimeout,    // no Welcome within the connect time-out
    MaxCcuReached,     // the server serves its maximum of clients
    ProtocolMismatch,  // the server speaks another protocol version
    ClientTimeout,     // nothing heard from the server for too long
    ServerTimeout,     // the server stopped hearing from us and dropped us
    ServerShutdown,
    ClosedByServer,    // the socket closed without a word
    Rejected,          // the server closed us for a fault of ours (see the log)
    ServerOverLimits,  // the server sent more than this client takes, whatever it announced
};
const char* ToString(DisconnectCause cause);

enum class ConnectionState { Disconnected, Connecting, Connected, Joining, InRoom, Leaving };

// The room this client is in, as the server last described it.
struct RoomInfo {
    std::string name;
    std::uint8_t maxPlayers = 0;
    bool open = false;
    bool visible = false;
    Properties properties;
    std::vector<std::string> lobbyKeys;
    std::vector<int> actors;  // ascending
    int master = 0;
    std::map<std::uint32_t, int> owners;  // objects not owned by the master
};

// A call as it reaches its receiver. `sender` is the server's stamp: the actor that really
// sent it, whatever the arguments claim.
struct CallInfo {
    int sender = 0;
    Target target = Target::AllViaServer;
    std::uint32_t sequence = 0;  // the room's order number of an all-via-server call
    std::string method;
    std::vector<Value> args;
    std::vector<std::any> records;  // for each argument that is a record, its decoded value

    // The decoded record at argument i, or null when that argument is not a T.
    template <class T>
    const T* RecordAt(std::size_t i) const {
        return i < records.size() ? std::any_cast<T>(&records[i]) : nullptr;
    }
};

// What the service tells the game. Every call comes from RoomService::Service, on the
// frame loop's thread, in the order the server sent the events.
class RoomListener {
public:
    virtual ~RoomListener() = default;
    virtual void OnConnected() {}  // connected and in the lobby: matchmaking may start
    virtual void OnConnectionFailed(DisconnectCause) {}
    virtual void OnDisconnected(DisconnectCause) {}
    virtual void OnPlayersOnline(int) {}
    virtual void OnJoinRandomFailed() {}       // no room matched the filter
    virtual void OnJoinFailed(JoinFailure) {}  // a create or join the server could not do
    virtual void OnCreatedRoom() {}            // followed by OnJoinedRoom
    virtual void OnJoinedRoom() {}
    virtual void OnLeftRoom() {}
    virtual void OnPlayerEntered(int) {}
    virtual void OnPlayerLeft(int) {}
    virtual void OnMasterSwitched(int) {}
    virtual void OnRoomFlagsChanged() {}
    virtual void OnRoomPropertiesChanged(const Properties&) {}
    virtual void OnOwnershipChanged(std::uint32_t /*objectId*/, int /*owner*/) {}
    virtual void OnRefused(MessageType, Refusal) {}
};

}  // namespace zenarch::room
