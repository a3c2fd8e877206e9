/*
 * Runs the room server on the game's own thread by polling it from a frame hook. Start listens,
 * installs the hook and reports the addresses; Stop removes the hook, lets the server finish and
 * destroys it. A non-null m_loop is what counts as running, so it is set only after the server
 * listens.
 */
#include "app/in_game_host.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <fmt/format.h>
#include <asio.hpp>

#include "platform/app_context.h"
#include "server/settings.h"
#include "server/tcp_server.h"

namespace zenarch::app {

// `io` must stay declared before `server`: the server is built on it, and reverse destruction
// takes the server away first.
struct InGameHost::Loop {
    explicit Loop(server::ServerSettings settings) : io(1), server(io, std::move(settings)) {}
    asio::io_context io;
    server::TcpServer server;
};

InGameHost::InGameHost() = default;

InGameHost::~InGameHost() { Stop(); }

bool InGameHost::Start(AppContext& context, int port, room::RoomConnection::HostInfo& info,
                       std::string* error) {
    // A second call keeps the running service and its port, and does not fill `info`.
    if (m_loop) return true;
    server::ServerSettings settings;
    settings.bind = "0.0.0.0";
    settings.port = port;
    auto loop = std::make_unique<Loop>(settings);
    if (!loop->server.Start()) {
        if (error) *error = fmt::format("the room service cannot listen on port {}", port);
        return false;
    }
    m_loop = std::move(loop);
    // The hook holds a raw pointer, so m_lifetime has to end before the loop is destroyed.
    Loop* running = m_loop.get();
    context.AddFrameHook(AppContext::FramePhase::RoomService, m_lifetime,
                         [running](double) { running->server.Poll(); });
    // Port() is the port really bound, which differs from `port` when that is 0.
    info.listenAddress = fmt::format("127.0.0.1:{}", Port());
    info.addresses = NetworkAddresses(Port());
    return true;
}

bool InGameHost::Running() const { return m_loop != nullptr; }

int InGameHost::Port() const { return m_loop ? m_loop->server.Port() : 0; }

// The goodbyes are written at once; the clients of this game's own frames see the close.
void InGameHost::Stop() {
    if (!m_loop) return;
    // The hook goes first, so no later frame polls a destroyed loop. The last Poll runs what Stop
    // left ready before the sockets go.
    m_lifetime.Reset();
    m_loop->server.Stop();
    m_loop->server.Poll();
    m_loop.reset();
}

std::vector<std::string> NetworkAddresses(int port) {
    std::vector<std::string> addresses;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return addresses;
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        // An interface can have no address at all, so the null test must come before the family is
        // read.
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET) continue;
        if ((entry->ifa_flags & IFF_LOOPBACK) || !(entry->ifa_flags & IFF_UP)) continue;
        char text[INET_ADDRSTRLEN] = {};
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
        if (inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text))
            addresses.push_back(fmt::format("{}:{}", text, port));
    }
    freeifaddrs(list);
    return addresses;
}

void EnableHosting(AppContext& context, int port) {
    // Copies of the lambda share this one host, which lives until the last copy is gone.
    auto host = std::make_shared<InGameHost>();
    context.Get<room::RoomConnection>().SetHostStarter(
        [host, &context, port](room::RoomConnection::HostInfo& info, std::string* error) {
            return host->Start(context, port, info, error);
        });
}

}  // namespace zenarch::app
