#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "room/protocol_value.h"

// Every message of the room protocol, each with its one Serialize function. The layout of
// each is documented in docs/protocol.md; keep the two in step.
namespace zenarch::room {

inline constexpr std::uint32_t kProtocolMagic = 0x4D524E5A;  // "ZNRM" in the byte order on the wire
inline constexpr std::uint16_t kProtocolVersion = 1;
inline constexpr std::uint32_t kFrameHeaderBytes = 5;  // u32 length, u8 type
// A relayed frame carries what the sender sent plus the server's stamps: it may pass the
// sender's frame limit by up to this much.
inline constexpr std::uint32_t kRelayMarginBytes = 1024;

// Bounds a reader enforces. The server reads with its configured limits; a client reads
// with the protocol's ceilings (the server never sends more than it accepts).
struct WireLimits {
    std::uint32_t maxFrameBytes = 64 * 1024;
    std::uint16_t maxNameBytes = 64;       // game version, method names, property keys, room names
    std::uint16_t maxPropertyBytes = 256;  // one property value
    std::uint16_t maxProperties = 16;      // per room, per filter, per change
    std::uint16_t maxArgs = 32;            // per call
    std::uint16_t maxStreamEntries = 64;   // per stream batch
    std::uint16_t maxListEntries = 4096;   // actors and ownerships in a Joined message
    std::uint8_t maxRoomPlayers = 16;
    std::uint16_t maxTextBytes = 256;  // error texts
    // What a reader of a whole frame's worth of bytes accepts for one byte array or text.
    std::size_t MaxBlob() const { return maxFrameBytes; }

    // The widest limits a server can be configured with. The server writes with them (a
    // relayed frame is a little larger than the one it relays) and clients read with them.
    static WireLimits Ceilings() {
        WireLimits l;
        l.maxFrameBytes = 16 * 1024 * 1024 + 64;
        l.maxNameBytes = 1024;
        l.maxPropertyBytes = 0xFFFF;
        l.maxProperties = 256;
        l.maxRoomPlayers = 16;
        return l;
    }
};

enum class MessageType : std::uint8_t {
    // client to server
    Hello = 0x01,
    Ping = 0x02,
    PlayersOnlineRequest = 0x03,
    JoinRandom = 0x04,
    CreateRoom = 0x05,
    LeaveRoom = 0x06,
    SetRoomFlags = 0x07,
    SetRoomProperties = 0x08,
    Call = 0x09,
    StreamBatch = 0x0A,
    TransferOwnership = 0x0B,
    Background = 0x0C,
    // server to client
    Welcome = 0x81,
    Error = 0x82,
    Pong = 0x83,
    PlayersOnline = 0x84,
    Joined = 0x85,
    JoinFailed = 0x86,
    Left = 0x87,
    PlayerEntered = 0x88,
    PlayerLeft = 0x89,
    MasterSwitched = 0x8A,
    RoomFlags = 0x8B,
    RoomProperties = 0x8C,
    CallRelayed = 0x8D,
    StreamRelayed = 0x8E,
    OwnershipChanged = 0x8F,
    Refused = 0x90,
};

// Why the server closes a connection (Error.code).
enum class ErrorCode : std::uint16_t {
    Malformed = 1,  // a frame that does not parse, or a value out of range
    FrameTooLarge = 2,
    UnknownType = 3,
    RateLimited = 4,
    ServerFull = 5,        // the maximum of concurrent clients is reached
    ProtocolMismatch = 6,  // wrong magic or protocol version
    NotWelcomed = 7,       // anything but Hello before the Welcome
    IdleTimeout = 8,
    SlowReader = 9,  // the client does not read what it is sent
    ShuttingDown = 10,
    OutOfOrder = 11,  // a request that the connection's state never allows (a second Hello)
};

// Why a join did not happen (JoinFailed.reason).
enum class JoinFailure : std::uint16_t { NoMatch = 1, RoomLimit = 2, AlreadyInRoom = 3 };

// Why a request was refused without closing the connection (Refused.reason). These can
// happen to a well-behaved client through races (the master changed, an actor just left).
enum class Refusal : std::uint16_t { NotInRoom = 1, NotMaster = 2, NotOwner = 3, NoSuchActor = 4, Limit = 5 };

// Who a call is for.
enum class Target : std::uint8_t { AllViaServer = 0, Others = 1, Actor = 2 };

// ---- client to server -------------------------------------------------------------------

struct Hello {
    static constexpr MessageType kType = MessageType::Hello;
    std::uint32_t magic = kProtocolMagic;
    std::uint16_t protocolVersion = kProtocolVersion;
    std::string gameVersion;
    template <class S>
    bool Serialize(S& s, const WireLimits& l) {
        return s.U32(magic) && s.U16(protocolVersion) && s.String(gameVersion, l.maxNameBytes);
    }
};

struct Ping {
    static constexpr MessageType kType = MessageType::Ping;
    std::uint32_t token = 0;
    template <class S>
    bool Serialize(S& s, const WireLimits&) {
        return s.U32(token);
    }
};

struct PlayersOnlineRequest {
    static constexpr MessageType kType = MessageType::PlayersOnlineRequest;
    template <class S>
    bool Serialize(S&, const WireLimits&) {
        return true;
    }
};

struct RoomOptions {
    std::uint8_t maxPlayers = 4;
    bool open = true;
    bool visible = true;
    Properties properties;
    std::vector<std::string> lobbyKeys;  // the properties published to the lobby for matchmaking
    template <class S>
    bool Serialize(S& s, const WireLimits& l) {
        if (!s.Range(maxPlayers, std::uint8_t{1}, l.maxRoomPlayers) || !s.Bool(open) || !s.Bool(visible))
            return false;
        if (!SerializeProperties(s, properties, l.maxProperties, l.maxNameBytes, l.maxPropertyBytes))
            return false;
        if (!s.Count(lobbyKeys, l.maxProperties)) return false;
        for (auto& k : lobbyKeys)
            if (!s.String(k, l.maxNameBytes)) return false;
        return true;
    }
};

struct JoinRandom {
    static constexpr MessageType kType = MessageType::JoinRandom;
    Properties filter;            // exact values of lobby properties
    std::uint8_t maxPlayers = 0;  // 0: any
    bool createIfNone = false;    // atomic join-or-create
    RoomOptions options;          // the room to create; present only with createIfNone
    template <class S>
    bool Serialize(S& s, const WireLimits& l) {
        if (!SerializeProperties(s, filter, l.maxProperties, l.maxNameBytes, l.maxPropertyBytes))
            return false;
        if (!s.Range(maxPlayers, std::uint8_t{0}, l.maxRoomPlayers) || !s.Bool(createIfNone)) return false;
        return !createIfNone || options.Serialize(s, l);
    }
};

struct CreateRoom {
    static constexpr MessageType kType = MessageType::CreateRoom;
    RoomOptions options;
    template <class S>
    bool Serialize(S& s, const WireLimits& l) {
        return options.Serialize(s, l);
    }
};

struct LeaveRoom {
    static constexpr MessageType kType = MessageType::LeaveRoom;
    template <class S>
    bool Serialize(S&, const WireLimits&) {
        return true;
    }
};

struct SetRoomFlags {
    static constexpr MessageType kType = MessageType::SetRoomFlags;
    bool open = true;
    bool visible = true;
    template <class S>
    bool Serialize(S& s, const WireLimits&) {
        return s.Bool(open) && s.Bool(visible);
    }
};

struct SetRoomProperties {
    static constexpr MessageType kType = MessageType::SetRoomProperties;
    Properties properties;  // merged into the room's
    template <class S>
    bool Serialize(S& s, const WireLimits& l) {
        return SerializeProperties(s, properties, l.maxProperties, l.maxNameBytes, l.maxPropertyBytes);
    }
};

// A call's method name and arguments, carried unchanged from sender to receivers.
struct CallBody {
    std::string method;
    std::vector<Value> args;
    template <class S>
    bool Serialize(S& s, const WireLimits& l) {
        if (!s.String(method, l.maxNameBytes) || method.empty() || !s.Count(args, l.maxArgs)) return false;
        for (auto& a : args)
            if (!SerializeValue(s, a, l.MaxBlob())) return false;
        return true;
    }
};

struct Call {
    static constexpr MessageType kType = MessageType::Call;
    Target target = Target::AllViaServer;
    std::uint32_t actor = 0;  // the receiver, for Target::Actor; 0 otherwise
    CallBody body;
    template <class S>
    bool Serialize(S& s, const WireLimits& l) {
        std::uint8_t t = static_cast<std::uint8_t>(target);
        if (!s.Range(t, std::uint8_t{0}, std::uint8_t{2})) return false;
        target = static_cast<Target>(t);
        return s.U32(actor) && body.Serialize(s, l);
    }
};

struct StreamEntry {
    std::uint32_t objectId = 0;
    std::vector<std::uint8_t> data;
    bool operator==(const StreamEntry&) const = default;
};

template <class S>
bool SerializeStreamEntries(S& s, std::vector<StreamEntry>& entries, const WireLimits& l) {
    if (!s.Count(entries, l.maxStreamEntries)) return false;
    for (auto& e : entries)
        if (!s.U32(e.objectId) || !s.Bytes(e.data, l.maxPropertyBytes)) return false;
    return true;
}

// The stream writes of one send tick: the latest state of each object the sender owns.
struct StreamBatch {
    static constexpr MessageType kType = MessageType::StreamBatch;
    std::vector<StreamEntry> entries;
    template <class S>
    bool Serialize(S& s, const WireLimits& l) {
        return SerializeStreamEntries(s, entries, l);
    }
};

struct TransferOwnership {
    static constexpr MessageType kType = MessageType::TransferOwnership;
    std::uint32_t objectId = 0;
    std::uint32_t newOwner = 0;
    template <class S>
    bool Serialize(S& s, const WireLimits&) {
        return s.U32(objectId) && s.U32(newOwner);
    }
};

// The application goes to the background (allowanceMs > 0: how long the server should keep
// the silent connection) or comes back (0).
struct Background {
    static constexpr MessageType kType = MessageType::Background;
    std::uint32_t allowanceMs = 0;
    template <class S>
    bool Serialize(S& s, const WireLimits&) {
        return s.U32(allowanceMs);
    }
};

// ---- server to client -------------------------------------------------------------------

struct Rule {
    std::string key;
    bool value = false;
    bool operator==(const Rule&) const = default;
};

// The limits the server enforces, so that a client refuses locally what would get it
// disconnected.
struct ServerLimits {
    std::uint32_t maxFrameBytes = 64 * 1024;
    std::uint16_t messagesPerSecond = 0;
    std::uint32_t idleTimeoutMs = 0;
    std::uint32_t backgroundTimeoutMs = 0;
    std::uint16_t maxNameBytes = 0;
    std::uint16_t maxPropertyBytes = 0;
    template <class S>
    bool Serialize(S& s) {
        return s.U32(maxFrameBytes) && s.U16(messagesPerSecond) && s.U32(idleTimeoutMs) &&
               s.U32(backgroundTimeoutMs) && s.U16(maxNameBytes) && s.U16(maxPropertyBytes);
    }
};

struct Welcome {
    static constexpr MessageType kType = MessageType::Welcome;
    std::uint16_t protocolVersion = kProtocolVersion;
    std::uint32_t clientId = 0;
    ServerLimits limits;
    std::vector<Rule> rules;  // the online rule set
    template <class S>
    bool Serialize(S& s, const WireLimits& l) {
        if (!s.U16(protocolVersion) || !s.U32(clientId) || !limits.Serialize(s)) return false;
        if (!s.Count(rules, l.maxProperties)) return false;
        for (auto& r : rules)
            if (!s.String(r.key, l.maxNameBytes) || !s.Bool(r.value)) return false;
        return true;
    }
};

struct Error {
    static constexpr MessageType kType = MessageType::Error;
    ErrorCode code = ErrorCode::Malformed;
    std::string text;
    template <class S>
    bool Serialize(S& s, const WireLimits& l) {
        std::uint16_t c = static_cast<std::uint16_t>(code);
        if (!s.U16(c)) return false;
        code = static_cast<ErrorCode>(c);  // an unknown code is still an error: kept as a number
        return s.String(text, l.maxTextBytes);
    }
};

struct Pong {
    static constexpr MessageType kType = MessageType::Pong;
    std::uint32_t token = 0;
    template <class S>
    bool Serialize(S& s, const WireLimits&) {
        return s.U32(token);
    }
};

struct PlayersOnline {
    static constexpr MessageType kType = MessageType::PlayersOnline;
    std::uint32_t count = 0;
    template <class S>
    bool Serialize(S& s, const WireLimits&) {
        return s.U32(count);
    }
};

struct Ownership {
    std::uint32_t objectId = 0;
    std::uint32_t owner = 0;  // 0: the room's master, whoever that is
    bool operator==(const Ownership&) const = default;
};

struct Joined {
    static constexpr MessageType kType = MessageType::Joined;
    std::string roomName;
    std::uint32_t actor = 0;  // the receiver's actor number in the room
    std::uint32_t master = 0;
    bool created = false;               // the receiver created the room
    RoomOptions room;                   // the room's current flags and properties
    std::vector<std::uint32_t> actors;  // everyone in the room, the receiver included, by actor number
    std::vector<Ownership> owners;      // objects whose owner is not the master
    template <class S>
    bool Serialize(S& s, const WireLimits& l) {
        if (!s.String(roomName, l.maxNameBytes) || !s.U32(actor) || !s.U32(master) || !s.Bool(created))
            return false;
        if (!room.Serialize(s, l) || !s.Count(actors, l.maxListEntries)) return false;
        for (auto& a : actors)
            if (!s.U32(a)) return false;
        if (!s.Count(owners, l.maxListEntries)) return false;
        for (auto& o : owners)
            if (!s.U32(o.objectId) || !s.U32(o.owner)) return false;
        return true;
    }
};

struct JoinFailed {
    static constexpr MessageType kType = MessageType::JoinFailed;
    JoinFailure reason = JoinFailure::NoMatch;
    template <class S>
    bool Serialize(S& s, const WireLimits&) {
        std::uint16_t r = static_cast<std::uint16_t>(reason);
        if (!s.Range(r, std::uint16_t{1}, std::uint16_t{3})) return false;
        reason = static_cast<JoinFailure>(r);
        return true;
    }
};

struct Left {
    static constexpr MessageType kType = MessageType::Left;
    template <class S>
    bool Serialize(S&, const WireLimits&) {
        return true;
    }
};

// PlayerEntered, PlayerLeft and MasterSwitched carry one actor number.
template <MessageType T>
struct ActorEvent {
    static constexpr MessageType kType = T;
    std::uint32_t actor = 0;
    template <class S>
    bool Serialize(S& s, const WireLimits&) {
        return s.U32(actor);
    }
};
using PlayerEntered = ActorEvent<MessageType::PlayerEntered>;
using PlayerLeft = ActorEvent<MessageType::PlayerLeft>;
using MasterSwitched = ActorEvent<MessageType::MasterSwitched>;

struct RoomFlags {
    static constexpr MessageType kType = MessageType::RoomFlags;
    bool open = true;
    bool visible = true;
    template <class S>
    bool Serialize(S& s, const WireLimits&) {
        return s.Bool(open) && s.Bool(visible);
    }
};

struct RoomPropertiesChanged {
    static constexpr MessageType kType = MessageType::RoomProperties;
    Properties properties;  // the changed ones
    template <class S>
    bool Serialize(S& s, const WireLimits& l) {
        return SerializeProperties(s, properties, l.maxProperties, l.maxNameBytes, l.maxPropertyBytes);
    }
};

struct CallRelayed {
    static constexpr MessageType kType = MessageType::CallRelayed;
    std::uint32_t sender = 0;  // stamped by the server: the true sender's actor number
    Target target = Target::AllViaServer;
    std::uint32_t sequence = 0;  // all-via-server calls: the room's order number, from 1; else 0
    CallBody body;
    template <class S>
    bool Serialize(S& s, const WireLimits& l) {
        std::uint8_t t = static_cast<std::uint8_t>(target);
        if (!s.U32(sender) || !s.Range(t, std::uint8_t{0}, std::uint8_t{2})) return false;
        target = static_cast<Target>(t);
        return s.U32(sequence) && body.Serialize(s, l);
    }
};

// One relayed stream write and the actor that wrote it (the server's stamp).
struct RelayedEntry {
    std::uint32_t sender = 0;
    StreamEntry entry;
    bool operator==(const RelayedEntry&) const = default;
};

// The stream writes of the room's other actors since the last package, oldest first.
struct StreamRelayed {
    static constexpr MessageType kType = MessageType::StreamRelayed;
    std::vector<RelayedEntry> entries;
    template <class S>
    bool Serialize(S& s, const WireLimits& l) {
        if (!s.Count(entries, l.maxListEntries)) return false;
        for (auto& e : entries)
            if (!s.U32(e.sender) || !s.U32(e.entry.objectId) || !s.Bytes(e.entry.data, l.maxPropertyBytes))
                return false;
        return true;
    }
};

struct OwnershipChanged {
    static constexpr MessageType kType = MessageType::OwnershipChanged;
    Ownership ownership;
    template <class S>
    bool Serialize(S& s, const WireLimits&) {
        return s.U32(ownership.objectId) && s.U32(ownership.owner);
    }
};

struct Refused {
    static constexpr MessageType kType = MessageType::Refused;
    MessageType request = MessageType::Call;
    Refusal reason = Refusal::NotInRoom;
    template <class S>
    bool Serialize(S& s, const WireLimits&) {
        std::uint8_t q = static_cast<std::uint8_t>(request);
        std::uint16_t r = static_cast<std::uint16_t>(reason);
        if (!s.U8(q) || !s.Range(r, std::uint16_t{1}, std::uint16_t{5})) return false;
        request = static_cast<MessageType>(q);
        reason = static_cast<Refusal>(r);
        return true;
    }
};

}  // namespace zenarch::room
