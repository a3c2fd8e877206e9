#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/lifetime.h"
#include "platform/room/room_connection.h"

namespace zenarch {
class AppContext;
}

namespace zenarch::app {

// The room service run inside the game (zenarch --host, or the joining panel's host button):
// the same host and TCP loop as zenarch-server, polled at the frame's room-service step
// instead of on a thread of its own. It listens on every interface, so that friends on the
// same network join with --server ADDRESS:PORT; this game itself connects over loopback.
class InGameHost {
public:
    static constexpr int DEFAULT_PORT = 7700;

    InGameHost();
    ~InGameHost();
    InGameHost(const InGameHost&) = delete;
    InGameHost& operator=(const InGameHost&) = delete;

    // Listens on `port` (0: any free one) and hooks the loop into `context`'s frames. False
    // with the cause in `error` when the port cannot be used.
    bool Start(AppContext& context, int port, room::RoomConnection::HostInfo& info, std::string* error);
    bool Running() const;
    int Port() const;
    // Ends the service: the clients are told, the socket closed.
    void Stop();

private:
    struct Loop;
    std::unique_ptr<Loop> m_loop;
    LifetimeToken m_lifetime;
};

// The machine's IPv4 addresses other than loopback, each with `port`: what friends type.
std::vector<std::string> NetworkAddresses(int port);

// Gives `context`'s room connection a starter that hosts on `port` (InGameHost::DEFAULT_PORT
// unless told), for the --host option and the joining panel's host button.
void EnableHosting(AppContext& context, int port);

}  // namespace zenarch::app
