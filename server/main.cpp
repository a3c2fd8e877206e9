#include <CLI/CLI.hpp>
#include <asio.hpp>
#include <csignal>
#include <cstdio>

#include <fmt/format.h>

#include "server/log.h"
#include "server/settings.h"
#include "server/tcp_server.h"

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

    asio::io_context io(1);
    TcpServer server(io, settings);
    if (!server.Start()) return 1;
    asio::signal_set signals(io, SIGINT, SIGTERM);
    signals.async_wait([&](const asio::error_code& ec, int signal) {
        if (!ec) LogLine(fmt::format("signal {} received", signal));
        server.Stop();
    });
    std::string rules;
    for (const auto& r : settings.host.rules) rules += fmt::format(" {}={}", r.key, r.value ? "true" : "false");
    LogLine("online rules:" + rules);
    io.run();
    LogLine("stopped");
    return 0;
}
