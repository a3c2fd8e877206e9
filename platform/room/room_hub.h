#pragma once

#include <memory>

#include "platform/random_source.h"
#include "platform/room/room_client.h"
#include "room/room_host.h"

namespace zenarch {
class AppContext;
}

namespace zenarch::room {

// The room service inside one process, for tests: the same room host as zenarch-server
// behind in-memory links, and clients that are the same RoomClient as the network's. Each
// link can be given a delay (and jitter: different peers then see events at different
// moments, while each link stays in order, as TCP keeps it), can go silent (a peer whose
// network vanished) or be cut (a closed connection). Time is the hub's own, advanced by
// the test. A client that outlives its hub sees its connection closed.
class RoomHub {
public:
    explicit RoomHub(HostSettings settings = {}, RandomSource* random = nullptr);
    ~RoomHub();
    RoomHub(const RoomHub&) = delete;
    RoomHub& operator=(const RoomHub&) = delete;

    // A client of the context: its rules go to the context's remote configuration, its
    // diagnostics to the context's log, and it is serviced at the context's frame step.
    std::unique_ptr<RoomClient> MakeClient(AppContext& ctx);
    std::unique_ptr<RoomClient> MakeClient(RemoteConfig* remote = nullptr, DiagnosticLog* log = nullptr);

    // Delay of each frame on the client's link, both ways, plus up to `jitter` more.
    void SetDelay(const RoomClient& client, double seconds, double jitter = 0);
    void Drop(const RoomClient& client);  // silent from now on, both ways
    void Cut(const RoomClient& client);   // closed at once, both sides see it

    // Moves the hub's time on and delivers what is due.
    void Advance(double seconds);
    double Now() const;
    RoomHost& Host();

    struct Core;

private:
    std::shared_ptr<Core> m_core;
};

}  // namespace zenarch::room
