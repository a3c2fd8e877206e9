#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/diagnostic_log.h"
#include "platform/lifetime.h"
#include "platform/remote_config.h"
#include "platform/room/room_service.h"
#include "platform/room/transport.h"
#include "room/protocol.h"

namespace zenarch {
class AppContext;
}

namespace zenarch::room {

// What this client takes from any server, whatever the server announces: a hostile or
// broken server cannot make it hold more than a few frames' worth, nor keep it reading
// for a whole frame of the game.
struct ClientLimits {
    // The game's frames are a few hundred bytes; the server's default limit is 64 KiB.
    static constexpr std::uint32_t MAX_FRAME_BYTES = 1024 * 1024;
    static constexpr std::size_t MAX_ACTORS = 16;       // the most players a room holds
    static constexpr std::size_t MAX_PROPERTIES = 256;  // the most a server may be set to allow
    static constexpr std::size_t MAX_OWNED_OBJECTS = 4096;
    static constexpr int READS_PER_SERVICE = 64;  // of 16 KiB each
    // Reading limits for frames of at most `serverFrameBytes`, as relayed.
    static WireLimits ReadLimits(std::uint32_t serverFrameBytes);
};

// The one implementation of RoomService: the protocol's client side over any Transport.
// With a TcpTransport it is the network client; with a hub link it is a test peer.
class RoomClient final : public RoomService {
public:
    using TransportFactory = std::function<std::unique_ptr<Transport>(const ServiceSettings&)>;

    // `remote` receives the online rule set on every connection; `log` the client's
    // diagnostics. Both may be null.
    RoomClient(TransportFactory factory, RemoteConfig* remote, DiagnosticLog* log);
    ~RoomClient() override;
    RoomClient(const RoomClient&) = delete;
    RoomClient& operator=(const RoomClient&) = delete;

    // Runs Service at the frame loop's room-service step of `ctx`, for as long as this
    // client lives.
    void AttachTo(AppContext& ctx);

    void ApplySettings(const ServiceSettings& settings) override;
    void SetListener(RoomListener* listener) override { m_listener = listener ? listener : &m_noListener; }
    CodecRegistry& Codecs() override { return m_codecs; }
    void RegisterMethod(const std::string& name, Method method) override;

    void Connect(const std::string& gameVersion) override;
    void Disconnect() override;
    ConnectionState State() const override { return m_state; }
    bool IsConnected() const override;

    void RequestPlayersOnline() override;
    int PlayersOnline() const override { return m_playersOnline; }

    void JoinRandomRoom(const Properties& filter, int maxPlayers,
                        const RoomOptions* create = nullptr) override;
    void CreateRoom(const RoomOptions& options) override;
    void LeaveRoom() override;
    void SetRoomFlags(bool open, bool visible) override;
    void SetRoomProperties(const Properties& changed) override;

    bool Call(const std::string& method, Target target, std::vector<Value> args, int actor = 0) override;

    void Observe(std::uint32_t objectId, Observed object) override;
    void Forget(std::uint32_t objectId) override;
    bool TransferOwnership(std::uint32_t objectId, int newOwner) override;
    int OwnerOf(std::uint32_t objectId) const override;

    const RoomInfo& Room() const override { return m_room; }
    int LocalActor() const override { return m_actor; }
    bool IsMaster() const override { return m_actor != 0 && m_room.master == m_actor; }

    void SetBackground(bool inBackground) override;
    void Service(double now) override;

    // For tools and tests.
    DisconnectCause LastCause() const { return m_lastCause; }
    std::uint32_t ClientId() const { return m_clientId; }
    const ServerLimits& Limits() const { return m_limits; }
    int Descriptor() const { return m_transport ? m_transport->Descriptor() : -1; }
    // Sends bytes as they are, frames or not: the tests' abusive client.
    void SendRawForTest(std::span<const std::uint8_t> bytes);

private:
    template <class M>
    bool Send(const M& msg);
    void ReadIncoming();
    void HandleFrame(const FrameView& frame);
    void Handle(Welcome& m);
    void Handle(Error& m);
    void Handle(Pong& m);
    void Handle(room::PlayersOnline& m);
    void Handle(Joined& m);
    void Handle(JoinFailed& m);
    void Handle(Left& m);
    void Handle(PlayerEntered& m);
    void Handle(PlayerLeft& m);
    void Handle(MasterSwitched& m);
    void Handle(RoomFlags& m);
    void Handle(RoomPropertiesChanged& m);
    void Handle(CallRelayed& m);
    void Handle(StreamRelayed& m);
    void Handle(OwnershipChanged& m);
    void Handle(Refused& m);
    void OnWelcome(const Welcome& m);
    void OnJoined(const Joined& m);
    void OnCallRelayed(CallRelayed& m);
    void OnStreamRelayed(const StreamRelayed& m);
    void OnOwnershipChanged(const Ownership& o);
    void OnPlayerLeft(int actor);
    void End(DisconnectCause cause);
    void OverLimits(const std::string& what);
    void KeepAlive();
    void WriteStreams();
    void Log(const std::string& line);

    TransportFactory m_factory;
    RemoteConfig* m_remote;
    DiagnosticLog* m_log;
    RoomListener m_noListener;
    RoomListener* m_listener = &m_noListener;
    ServiceSettings m_settings;
    CodecRegistry m_codecs;
    std::map<std::string, Method> m_methods;
    std::map<std::uint32_t, Observed> m_observed;

    std::unique_ptr<Transport> m_transport;
    // A connection's transport and frame assembler, and the ones of a connection ended
    // while Service was still reading from them (a callback may end or restart it): those
    // are freed on the next Service.
    std::vector<std::unique_ptr<Transport>> m_retired;
    std::unique_ptr<FrameAssembler> m_assembler;
    std::vector<std::unique_ptr<FrameAssembler>> m_retiredAssemblers;
    WireLimits m_readLimits = ClientLimits::ReadLimits(ClientLimits::MAX_FRAME_BYTES);
    ServerLimits m_limits;
    ConnectionState m_state = ConnectionState::Disconnected;
    DisconnectCause m_lastCause = DisconnectCause::None;
    std::string m_gameVersion;
    std::uint32_t m_clientId = 0;
    int m_playersOnline = -1;
    RoomInfo m_room;
    int m_actor = 0;
    bool m_inBackground = false;

    double m_now = 0;
    double m_connectStarted = 0;
    double m_lastHeard = 0;
    double m_lastSent = 0;
    double m_nextSerialize = 0;
    double m_nextSend = 0;
    std::uint32_t m_pingToken = 0;
    std::map<std::uint32_t, std::vector<std::uint8_t>> m_pendingStream;  // latest write per object
    std::vector<std::uint8_t> m_frame;
    LifetimeToken m_lifetime;
};

}  // namespace zenarch::room
