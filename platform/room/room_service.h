#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/room/codec_registry.h"
#include "platform/room/room_types.h"

namespace zenarch::room {

// The room-based multiplayer service as the online game sees it. Two implementations share
// it: the network client (TCP to zenarch-server) and the in-process hub's clients for
// tests. Nothing happens behind the game's back: Service, called once per frame from the
// frame loop, reads what arrived and calls the listener, the registered methods and the
// observed objects. Guarantees: every call reaches its target peers with its arguments;
// all-via-server calls reach every peer of the room, the sender included, in one order; a
// record reaches the receiver through the decoder registered for its code; each owned
// object is written at the serialization rate and its writes reach the other peers.
class RoomService {
public:
    using Method = std::function<void(const CallInfo&)>;
    // An observed object: `write` gives its state (called on its owner), `read` takes the
    // owner's state (called on every other peer when it arrives).
    struct Observed {
        std::function<std::vector<std::uint8_t>()> write;
        std::function<void(int sender, std::span<const std::uint8_t> data)> read;
    };

    virtual ~RoomService() = default;

    virtual void ApplySettings(const ServiceSettings& settings) = 0;
    virtual void SetListener(RoomListener* listener) = 0;
    virtual CodecRegistry& Codecs() = 0;
    // Calls to `name` run `method`; a call to a name with no method is logged and dropped.
    virtual void RegisterMethod(const std::string& name, Method method) = 0;

    // Connects and says hello with the game version: peers meet only peers of the same one.
    virtual void Connect(const std::string& gameVersion) = 0;
    virtual void Disconnect() = 0;
    virtual ConnectionState State() const = 0;
    virtual bool IsConnected() const = 0;  // welcomed, in a room or not

    virtual void RequestPlayersOnline() = 0;
    virtual int PlayersOnline() const = 0;  // last count heard, -1 before any

    // Joins the oldest open, visible, not full room whose lobby properties equal `filter`
    // (and whose maximum is maxPlayers, unless 0). With `create`, a room is made from it
    // when none matches, in the same step on the server: OnCreatedRoom then OnJoinedRoom.
    virtual void JoinRandomRoom(const Properties& filter, int maxPlayers,
                                const RoomOptions* create = nullptr) = 0;
    virtual void CreateRoom(const RoomOptions& options) = 0;
    virtual void LeaveRoom() = 0;
    // Master only; the server refuses anyone else (OnRefused).
    virtual void SetRoomFlags(bool open, bool visible) = 0;
    virtual void SetRoomProperties(const Properties& changed) = 0;

    // Sends at once. Returns false (and logs) when not in a room or the call breaks a limit.
    virtual bool Call(const std::string& method, Target target, std::vector<Value> args, int actor = 0) = 0;

    virtual void Observe(std::uint32_t objectId, Observed object) = 0;
    virtual void Forget(std::uint32_t objectId) = 0;
    // The owner or the master may hand an object to any actor of the room.
    virtual bool TransferOwnership(std::uint32_t objectId, int newOwner) = 0;
    virtual int OwnerOf(std::uint32_t objectId) const = 0;  // the master unless handed to someone

    virtual const RoomInfo& Room() const = 0;
    virtual int LocalActor() const = 0;  // 0 outside a room
    virtual bool IsMaster() const = 0;

    // The application goes to the background or comes back.
    virtual void SetBackground(bool inBackground) = 0;
    // Reads and dispatches what arrived; writes the streams when due. `now` in seconds.
    virtual void Service(double now) = 0;
};

}  // namespace zenarch::room
