// Four bots play through a room server on loopback, everything polled in one thread as the
// programs would poll it: the server's loop (zenarch-server's own) and each bot's frame, with
// a wait of at most a millisecond on the sockets between rounds. The game's time runs ten
// times faster than the wall's, as in zenarch-sim online; the network keeps real time.
#include <poll.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <asio.hpp>
#include <iostream>
#include <memory>
#include <vector>

#include "server/settings.h"
#include "server/tcp_server.h"
#include "tools/sim/child_process.h"
#include "tools/sim/online_bot.h"

namespace zenarch::sim {
namespace {

constexpr int kBots = 4;
constexpr double kGiveUpSeconds = 600.0;

struct Table {
    Table() : server(io, Settings()) { started = server.Start(); }
    static server::ServerSettings Settings() {
        server::ServerSettings s;
        s.port = 0;
        return s;
    }
    std::string Address() const { return "127.0.0.1:" + std::to_string(server.Port()); }

    void AddBots(const std::function<void(int, BotSetup&)>& tune) {
        for (int i = 0; i < kBots; ++i) {
            BotSetup setup;
            setup.server = Address();
            setup.name = "Bot" + std::to_string(i + 1);
            tune(i, setup);
            AppOptions shared;
            shared.seed = 100 + static_cast<std::uint64_t>(i);
            bots.push_back(OnlineBot::Make(shared, std::move(setup), std::cerr));
        }
    }
    // One round of the loop: the server, then every bot's frame.
    void Round() {
        std::vector<pollfd> fds;
        for (auto& bot : bots)
            if (bot->Descriptor() >= 0) fds.push_back({bot->Descriptor(), POLLIN, 0});
        poll(fds.data(), fds.size(), 1);
        server.Poll();
        const double now = SteadySeconds();
        for (auto& bot : bots) bot->Frame(now);
    }
    template <class Done>
    bool RunUntil(Done done) {
        const double deadline = SteadySeconds() + kGiveUpSeconds;
        while (!done()) {
            if (SteadySeconds() > deadline) return false;
            Round();
        }
        return true;
    }
    // The master first, so that the others join its room.
    void StartAll() {
        bots[0]->Start();
        RunUntil([this] { return bots[0]->Joined(); });
        for (std::size_t i = 1; i < bots.size(); ++i) bots[i]->Start();
    }
    bool AllDealt() const {
        return std::all_of(bots.begin(), bots.end(), [](const auto& b) { return b->Dealt(); });
    }
    bool AllFinished() const {
        return std::all_of(bots.begin(), bots.end(), [](const auto& b) { return b->Finished(); });
    }

    asio::io_context io{1};
    server::TcpServer server;
    bool started = false;
    std::vector<std::unique_ptr<OnlineBot>> bots;
};

// From the friendly-game button of four players (the first creates the room, the others
// press it as soon as it exists) to the first deal on every one of them, with the fast lobby.
// The argument is the game's time scale: 1 is what people wait (the full lobby's countdown
// included), 10 the bots' pace.
void BM_FriendlyGameToFirstDeal(benchmark::State& state) {
    const double scale = static_cast<double>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto table = std::make_unique<Table>();
        table->AddBots([scale](int, BotSetup& setup) { setup.timeScale = scale; });
        state.ResumeTiming();
        table->StartAll();
        if (!table->RunUntil([&] { return table->AllDealt(); })) state.SkipWithError("no deal");
        state.PauseTiming();
        table.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FriendlyGameToFirstDeal)
    ->Arg(1)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}

// A whole game: each play or pass from the moment its seat's peer sends it to the moment
// each of the four peers applies it (its sender too: it applies its own when it comes back).
void BM_PlaySentToAppliedOnEveryPeer(benchmark::State& state) {
    std::vector<double> latencies;
    for (auto _ : state) {
        Table table;
        std::vector<double> sent;
        std::vector<std::size_t> applied(kBots, 0);
        table.AddBots([&](int, BotSetup& setup) {
            setup.onCallSent = [&sent](const std::string& method) {
                if (method == "SyncPlayCard" || method == "SyncPlayerPass") sent.push_back(SteadySeconds());
            };
        });
        for (int i = 0; i < kBots; ++i)
            table.bots[static_cast<std::size_t>(i)]->onApplied = [&, i](int, bool) {
                const std::size_t k = applied[static_cast<std::size_t>(i)]++;
                if (k < sent.size()) latencies.push_back((SteadySeconds() - sent[k]) * 1000.0);
            };
        table.StartAll();
        if (!table.RunUntil([&] { return table.AllFinished(); }))
            state.SkipWithError("the game did not finish");
    }
    state.counters["plays"] = static_cast<double>(latencies.size()) / kBots;
    state.counters["median_ms"] = Percentile(latencies, 0.5);
    state.counters["p99_ms"] = Percentile(latencies, 0.99);
}
BENCHMARK(BM_PlaySentToAppliedOnEveryPeer)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace zenarch::sim

BENCHMARK_MAIN();
