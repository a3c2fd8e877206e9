#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/room/room_client.h"
#include "tools/sim/load_stats.h"

namespace zenarch::sim {

struct LoadOptions {
    std::string server;
    int rooms = 1;
    double seconds = 10;
    double callsPerSecond = 1;  // all-via-server calls per client
    int streamsPerSecond = 3;   // stream writes of its own seat per client
    int threads = 4;
    std::string version;  // unique per run, so that runs never meet
    int level = 0;
    bool spin = false;             // client threads never sleep
    double masterLeavesAfter = 0;  // seconds into the run; 0: the masters stay
};

enum class LoadPhase { Joining, Running, Draining, Done };

// One simulated player: joins a room of four at the run's level, hands seats around as
// the game's master does, then sends calls and stream writes at the configured rates and
// checks everything it receives: order, gaps, duplicates, latency.
class SimPlayer final : public room::RoomListener {
public:
    SimPlayer(const LoadOptions& options, int index);
    ~SimPlayer() override;

    void Start(double now);
    void Tick(double now, LoadPhase phase);  // sends what is due, services the client
    void Service(double now) { m_client->Service(now); }
    int Descriptor() const { return m_client->Descriptor(); }
    bool Ready() const;  // in a full room and owning its seat
    bool InRoom() const { return m_client->State() == room::ConnectionState::InRoom; }
    bool Connected() const { return m_client->IsConnected(); }

    // What the run adds up.
    struct Received {
        std::int64_t calls = 0;
        std::int64_t lastSequence = 0;
    };
    std::string roomName;
    int actor = 0;
    std::int64_t callsSent = 0;
    std::int64_t streamsWritten = 0;
    std::map<int, Received> fromSender;      // all-via-server calls by sender actor
    std::map<int, std::int64_t> lastStream;  // last stream sequence by writer actor
    std::int64_t streamsReceived = 0;
    std::uint64_t orderHash = 0;
    std::int64_t orderCount = 0;
    std::int64_t errors = 0;
    std::vector<std::string> errorNotes;  // the first few, for the report
    bool endedEarly = false;
    bool left = false;  // this player left on purpose (a master told to leave)
    bool sawMasterLeave = false;
    int masterSwitchedTo = 0;
    LatencyHistogram latency;

    void OnConnected() override;
    void OnConnectionFailed(room::DisconnectCause cause) override;
    void OnDisconnected(room::DisconnectCause cause) override;
    void OnJoinFailed(room::JoinFailure) override;
    void OnJoinedRoom() override;
    void OnPlayerEntered(int actor) override;
    void OnPlayerLeft(int actor) override;
    void OnMasterSwitched(int actor) override { masterSwitchedTo = actor; }
    void OnRefused(room::MessageType, room::Refusal) override;

private:
    void Error(const std::string& note);
    void OnLoadCall(const room::CallInfo& call);
    void OnStream(int sender, std::span<const std::uint8_t> data);

    const LoadOptions& m_options;
    std::unique_ptr<room::RoomClient> m_client;
    double m_phase = 0;  // in [0, 1): where in each period this player sends
    double m_nextCall = 0;
    double m_nextService = 0;
    std::uint32_t m_lastRoomSequence = 0;
    bool m_measuring = false;
    bool m_stopped = false;
    double m_measureStart = 0;
};

}  // namespace zenarch::sim
