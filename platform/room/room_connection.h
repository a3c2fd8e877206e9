#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/room/room_service.h"

namespace zenarch {
class AppContext;
}

namespace zenarch::room {

// The app's way to the room service: the address of the server it plays through (the
// command line's --server, else the setting of the options screen, else the default), the
// service itself, made on first use (the TCP client, serviced at the frame's room-service
// step), and, when this program can run the room service itself (zenarch --host), the host.
// One per app context (`context.Get<room::RoomConnection>()`); tests install a hub client.
class RoomConnection {
public:
    static constexpr const char* DEFAULT_ADDRESS = "127.0.0.1:7700";

    explicit RoomConnection(AppContext& context);
    ~RoomConnection();
    RoomConnection(const RoomConnection&) = delete;
    RoomConnection& operator=(const RoomConnection&) = delete;

    // Empty when `address` is a HOST:PORT the client can reach without resolving a name (a
    // numeric IPv4 or bracketed IPv6 host, or localhost, and a port 1 to 65535); otherwise
    // what is wrong with it, for the player.
    static std::string AddressProblem(const std::string& address);

    // "HOST:PORT": the stored setting. A new address takes effect at the service's next
    // Connect. An address the client cannot use is refused (false), the old one kept.
    bool SetAddress(std::string address);
    // The command line's --server (or the host this game runs): wins over the setting for
    // the rest of the run.
    bool SetAddressForThisRun(std::string address);
    const std::string& Address() const { return m_runAddress ? *m_runAddress : m_address; }

    RoomService& Service();
    bool HasService() const { return m_service != nullptr; }
    // Replaces the service (a hub client in tests, a tool's own client).
    void Install(std::unique_ptr<RoomService> service);
    // Drops the service; the next Service() makes a new one (at the current address).
    void Reset();

    // Hosting: the program that can run the room service in-process sets the starter (the
    // library below the app cannot). StartHost runs it once; the host's addresses, for the
    // friends who join, are given back by the starter.
    struct HostInfo {
        bool running = false;
        std::string listenAddress;           // what this game connects to, e.g. "127.0.0.1:7700"
        std::vector<std::string> addresses;  // what friends type after --server
    };
    using HostStarter = std::function<bool(HostInfo& info, std::string* error)>;
    void SetHostStarter(HostStarter starter) { m_hostStarter = std::move(starter); }
    bool CanHost() const { return static_cast<bool>(m_hostStarter); }
    // Starts the host (once) and points the connection at it: the service's next Connect
    // goes there (the service itself is kept, a table may hold it). False with `error`.
    bool StartHost(std::string* error);
    const HostInfo& Host() const { return m_host; }

private:
    AppContext& m_context;
    std::string m_address = DEFAULT_ADDRESS;
    std::optional<std::string> m_runAddress;
    std::unique_ptr<RoomService> m_service;
    HostStarter m_hostStarter;
    HostInfo m_host;
};

}  // namespace zenarch::room
