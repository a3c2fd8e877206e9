#include <sys/resource.h>
#include <CLI/CLI.hpp>
#include <asio.hpp>
#include <csignal>
#include <cstdio>

#include <fmt/format.h>

#include "server/log.h"
#include "server/settings.h"
#include "server/tcp_server.h"

namespace {

// Each client is a descriptor: take as many as the hard limit allows, and say so when that
// is fewer than the clients the server is asked to hold.
void RaiseDescriptorLimit(std::uint32_t maxClients) {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    const rlim_t wanted = static_cast<rlim_t>(maxClients) + 64;
    if (limit.rlim_cur < wanted) {
        limit.rlim_cur = std::min(wanted, limit.rlim_max);
        setrlimit(RLIMIT_NOFILE, &limit);
        getrlimit(RLIMIT_NOFILE, &limit);
    }
    if (limit.rlim_cur < wanted)
        zenarch::server::LogLine(
            fmt::format("open files limited to {}: fewer than --max-clients {} can connect",
                        static_cast<unsigned long long>(limit.rlim_cur), maxClients));
}

}  // namespace

// zenarch-server: the room service Zenarch's online games meet through. One thread, one
// event loop; every option is listed by --help.
int main(int argc, char** argv) {
    using namespace zenarch::server;
    CLI::App app{"zenarch-server: the room service Zenarch's online games meet through"};
    SettingsParser parser(app);
    CLI11_PARSE(app, argc, argv);
    ServerSettings settings;
    std::string error;
    if (!parser.Finish(settings, error)) {
        std::fprintf(stderr, "zenarch-server: %s\n", error.c_str());
        return 2;
    }
    // A client that vanishes mid-write must not kill the server.
    std::signal(SIGPIPE, SIG_IGN);
    RaiseDescriptorLimit(settings.host.maxClients);

    asio::io_context io(1);
    TcpServer server(io, settings);
    if (!server.Start()) return 1;
    asio::signal_set signals(io, SIGINT, SIGTERM);
    signals.async_wait([&](const asio::error_code& ec, int signal) {
        if (!ec) LogLine(fmt::format("signal {} received", signal));
        server.Stop();
    });
    std::string rules;
    for (const auto& r : settings.host.rules)
        rules += fmt::format(" {}={}", r.key, r.value ? "true" : "false");
    LogLine("online rules:" + rules);
    server.Run();
    LogLine("stopped");
    return 0;
}
