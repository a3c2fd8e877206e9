/*
 * Loads a running server with simulated players in rooms of four, then checks that messages
 * arrived complete and in one order. RunLoad deals the players out to worker threads and steers
 * them through one shared phase: joining, running, draining, done. Each worker drives its own
 * players from an epoll loop and publishes how many are ready. After the workers are joined, AddUp
 * gathers the counts, CheckRoom compares what the members of each room saw, and Report prints the
 * result. With --idle-connections, RunIdle measures the server's memory per open connection
 * instead.
 */
#include "tools/sim/load.h"

#include <sys/epoll.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <thread>

#include <fmt/format.h>

#include "platform/room/tcp_transport.h"
#include "tools/sim/load_player.h"
#include "tools/sim/load_stats.h"

namespace zenarch::sim {
namespace {

// Seconds on a clock that never goes back, so deadlines and intervals are not upset when the
// system time is changed. Its zero point is arbitrary and only differences mean anything.
double SteadyNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

// One worker thread's players, woken by their sockets through one epoll set.
struct Shard {
    // Borrowed from RunLoad, which keeps the players alive until after the join. While the workers
    // run, a player is touched by its own worker alone, so it needs no lock.
    std::vector<SimPlayer*> players;
    // Written by the worker after each scan and read by RunLoad to learn when all the players are
    // ready.
    std::atomic<int> ready{0};
    std::atomic<int> connected{0};
};

// Runs on its own thread until the phase is Done. Each turn opens some connections, serves the
// sockets with data and, at most every 2 ms, ticks all started players.
void RunShard(Shard& shard, const std::atomic<LoadPhase>& phase, bool spin) {
    const int ep = epoll_create1(EPOLL_CLOEXEC);
    std::size_t started = 0;
    // At most 512 events are taken in one wait; sockets beyond that are still readable and are
    // reported by the next one.
    std::vector<epoll_event> events(512);
    double nextScan = 0;
    while (phase.load() != LoadPhase::Done) {
        const double now = SteadyNow();
        // Connections are opened a few at a time so that the server's backlog never overflows.
        int connecting = static_cast<int>(started) - shard.connected.load();
        // With 100 started and 50 connected, 50 are under way and 14 more are started. The
        // connected count is renewed by the scan below, so room for new ones opens up at that
        // pace.
        while (started < shard.players.size() && connecting < 64) {
            SimPlayer* p = shard.players[started];
            p->Start(now);
            epoll_event ev{};
            ev.events = EPOLLIN;
            // The event carries the player's index in the shard, which the loop after epoll_wait
            // uses to find the player.
            ev.data.u64 = started;
            if (p->Descriptor() >= 0) epoll_ctl(ep, EPOLL_CTL_ADD, p->Descriptor(), &ev);
            ++started;
            ++connecting;
        }
        // The 1 ms timeout lets players be ticked even when no data arrives. With spin the wait
        // returns at once and the thread stays busy.
        const int n = epoll_wait(ep, events.data(), static_cast<int>(events.size()), spin ? 0 : 1);
        for (int i = 0; i < n; ++i) shard.players[events[i].data.u64]->Service(SteadyNow());
        if (now < nextScan) continue;
        nextScan = now + 0.002;
        int ready = 0;
        int connectedNow = 0;
        // Read once, so that all players of a scan are ticked with the same phase.
        const LoadPhase current = phase.load();
        for (std::size_t i = 0; i < started; ++i) {
            SimPlayer* p = shard.players[i];
            p->Tick(now, current);
            ready += p->Ready();
            // Players that ended early count as connected too; otherwise 64 failed ones would fill
            // the window above and no further player would start.
            connectedNow += p->Connected() || p->endedEarly;
        }
        // Published as a finished sum, so RunLoad never reads a count from the middle of a scan.
        shard.ready = ready;
        shard.connected = connectedNow;
    }
    close(ep);
}

struct Totals {
    std::int64_t callsSent = 0;
    std::int64_t callsReceived = 0;
    std::int64_t streamsSent = 0;
    std::int64_t streamsReceived = 0;
    std::int64_t errors = 0;
    int fullRooms = 0;
    int mastersLeft = 0;
    LatencyHistogram latency;
    std::vector<std::string> notes;
};

// Adds the whole count to the errors but keeps only the first 8 texts, so a broken run does not
// flood the report.
void Note(Totals& t, std::int64_t count, const std::string& what) {
    t.errors += count;
    if (t.notes.size() < 8) t.notes.push_back(what);
}

// Every member of a room must have seen every call of every member, in the one order, and
// the last stream write of every other member.
void CheckRoom(const std::vector<SimPlayer*>& members, Totals& t) {
    // A room of the wrong size costs one error for each member, and its messages are not compared.
    if (members.size() != 4) {
        return Note(t, static_cast<std::int64_t>(members.size()),
                    fmt::format("room of {} players instead of 4", members.size()));
    }
    ++t.fullRooms;
    t.mastersLeft += static_cast<int>(
        std::count_if(members.begin(), members.end(), [](const SimPlayer* m) { return m->left; }));
    const SimPlayer* reference = nullptr;
    for (const SimPlayer* r : members) {
        // A member that left or ended early missed later messages, so it is not judged as a
        // receiver. As a sender it is still checked in the loop below.
        if (r->endedEarly || r->left) continue;
        // Once the creator has gone, 2 is the lowest actor number left in the room.
        if (r->sawMasterLeave && r->masterSwitchedTo != 2)
            Note(t, 1,
                 fmt::format("actor {} saw actor {} become master instead of 2", r->actor,
                             r->masterSwitchedTo));
        if (!r->sawMasterLeave &&
            std::any_of(members.begin(), members.end(), [](const SimPlayer* m) { return m->left; }))
            Note(t, 1, fmt::format("actor {} never saw the master leave", r->actor));
        for (const SimPlayer* s : members) {
            auto it = r->fromSender.find(s->actor);
            // A master that left before its first call has no entry at the receiver; nothing is
            // expected of it, stream writes included.
            if (s->left && it == r->fromSender.end() && s->callsSent == 0) continue;
            // The receiver's own calls are checked as well, because they come back to it through
            // the server.
            const std::int64_t got = it == r->fromSender.end() ? 0 : it->second.calls;
            // The error count is the size of the gap: 50 calls sent and 47 seen make 3 errors.
            if (got != s->callsSent)
                Note(t, std::abs(s->callsSent - got),
                     fmt::format("actor {} saw {} of the {} calls of actor {}", r->actor, got, s->callsSent,
                                 s->actor));
            // Stream writes do not come back to their writer, so a member is not compared with
            // itself here.
            if (s == r || s->streamsWritten == 0) continue;
            auto last = r->lastStream.find(s->actor);
            const std::int64_t seen = last == r->lastStream.end() ? 0 : last->second;
            if (seen != s->streamsWritten)
                Note(t, std::abs(s->streamsWritten - seen),
                     fmt::format("actor {} saw stream writes up to {} of {} by actor {}", r->actor, seen,
                                 s->streamsWritten, s->actor));
        }
        // The first member that stayed to the end is the yardstick. Comparing the others with it
        // is enough, since members that agree with it agree with each other.
        if (!reference) {
            reference = r;
        } else if (r->orderHash != reference->orderHash || r->orderCount != reference->orderCount) {
            Note(t, 1,
                 fmt::format("actors {} and {} saw the calls in different orders", reference->actor,
                             r->actor));
        }
    }
}

// Reads the players without locks, so it must run after the workers are joined. Rooms are put
// together by the name each player ended up in, and a player without one counts as an error.
Totals AddUp(const std::vector<std::unique_ptr<SimPlayer>>& players) {
    Totals t;
    std::map<std::string, std::vector<SimPlayer*>> rooms;
    for (const auto& p : players) {
        t.callsSent += p->callsSent;
        t.streamsSent += p->streamsWritten;
        t.streamsReceived += p->streamsReceived;
        for (const auto& [sender, r] : p->fromSender) t.callsReceived += r.calls;
        t.latency.Merge(p->latency);
        if (p->errors) Note(t, p->errors, p->errorNotes.empty() ? "error" : p->errorNotes.front());
        if (p->roomName.empty())
            Note(t, 1, "a player never got into a room");
        else
            rooms[p->roomName].push_back(p.get());
    }
    for (const auto& [name, members] : rooms) CheckRoom(members, t);
    return t;
}

// Takes the server's memory before the first connection and again while all are open, and divides
// the growth by the number connected.
int RunIdle(const LoadOptions& o, int count, int serverPid) {
    const ProcessSample before = SampleProcess(serverPid);
    std::vector<std::unique_ptr<room::RoomClient>> clients;
    const std::string address = o.server;
    for (int i = 0; i < count; ++i) {
        clients.push_back(std::make_unique<room::RoomClient>(
            [address](const room::ServiceSettings&) { return std::make_unique<room::TcpTransport>(address); },
            nullptr, nullptr));
    }
    int connected = 0;
    const double deadline = SteadyNow() + 60;
    for (std::size_t started = 0; connected < count && SteadyNow() < deadline;) {
        // Opens up to 200 connections in a pass, so 1000 take five passes, with all clients served
        // in between.
        for (int k = 0; k < 200 && started < clients.size(); ++k) clients[started++]->Connect(o.version);
        // Counted afresh in each pass, so a connection that drops while others are opening is
        // taken off again.
        connected = 0;
        for (auto& c : clients) {
            c->Service(SteadyNow());
            connected += c->IsConnected();
        }
        Sleep(0.005);
    }
    // Two more seconds of service let the server finish the work of connecting before its memory
    // is read.
    for (double end = SteadyNow() + 2; SteadyNow() < end; Sleep(0.1))
        for (auto& c : clients) c->Service(SteadyNow());
    const ProcessSample after = SampleProcess(serverPid);
    std::printf("idle connections: %d of %d connected\n", connected, count);
    if (before.valid && after.valid && connected > 0) {
        // Converted before subtracting, so a shrinking server gives a negative figure. Growth from
        // 10 to 30 MiB over 1000 connections prints as 20972 bytes each.
        const double perConnection =
            (static_cast<double>(after.rssBytes) - static_cast<double>(before.rssBytes)) / connected;
        std::printf("server memory: %.1f MiB before, %.1f MiB with the idle connections\n",
                    before.rssBytes / 1048576.0, after.rssBytes / 1048576.0);
        std::printf("server memory per idle connection: %.0f bytes\n", perConnection);
    } else {
        std::printf("server memory: not available (server process not found)\n");
    }
    const int errors = count - connected;
    std::printf("errors: %d\n", errors);
    return errors == 0 ? 0 : 1;
}

void Report(const LoadOptions& o, const Totals& t, double formSeconds, const ProcessSample& start,
            const ProcessSample& end, double window) {
    const int clients = o.rooms * 4;
    std::printf(
        "load: %d rooms of 4 (%d clients), %.0f s, %.1f calls/s and %d stream writes/s per client, %d "
        "threads\n",
        o.rooms, clients, o.seconds, o.callsPerSecond, o.streamsPerSecond, o.threads);
    std::printf("rooms formed: %d of %d in %.2f s\n", t.fullRooms, o.rooms, formSeconds);
    if (o.masterLeavesAfter > 0)
        std::printf("masters that left after %.1f s: %d (the others checked that actor 2 took over)\n",
                    o.masterLeavesAfter, t.mastersLeft);
    std::printf(
        "relay latency of all-via-server calls: median %.3f ms, p99 %.3f ms, max %.3f ms (%llu samples)\n",
        t.latency.Quantile(0.5) * 1e3, t.latency.Quantile(0.99) * 1e3, t.latency.Max() * 1e3,
        static_cast<unsigned long long>(t.latency.Count()));
    const double sent = static_cast<double>(t.callsSent + t.streamsSent) / o.seconds;
    // More is relayed than sent: a call goes to all four members and a stream write to the other
    // three. A room sending 40 calls and 40 stream writes a second should receive 160 + 120 = 280.
    const double received = static_cast<double>(t.callsReceived + t.streamsReceived) / o.seconds;
    std::printf("messages: %.0f sent/s, %.0f relayed/s (calls %.0f/s, stream writes %.0f/s received)\n", sent,
                received, static_cast<double>(t.callsReceived) / o.seconds,
                static_cast<double>(t.streamsReceived) / o.seconds);
    if (start.valid && end.valid) {
        // CPU time is set against the measured window, not the requested length: 3 CPU seconds in
        // 10 s are 30 %, and a server busy on two cores shows 200 %.
        const double cpu = end.cpuSeconds - start.cpuSeconds;
        std::printf("server: cpu %.1f%% of one core, memory %.1f MiB (peak %.1f MiB)\n", 100.0 * cpu / window,
                    end.rssBytes / 1048576.0, end.peakRssBytes / 1048576.0);
        if (cpu > 0)
            std::printf("server: %.0f relayed messages per cpu second\n",
                        static_cast<double>(t.callsReceived + t.streamsReceived) / cpu);
    } else {
        std::printf("server: cpu and memory not available (server process not found; give --server-pid)\n");
    }
    for (const auto& n : t.notes) std::printf("  error: %s\n", n.c_str());
    // Stays the last line, as the command's description promises.
    std::printf("errors: %lld\n", static_cast<long long>(t.errors));
}

// Returns 2 when the run cannot start, 1 when errors were counted and 0 otherwise. Takes the
// options by value because it fills in version and level itself.
int RunLoad(LoadOptions o, int serverPid, int idle) {
    std::string host;
    int port = 0;
    if (!room::TcpTransport::ParseAddress(o.server, host, port)) {
        std::fprintf(stderr, "load: --server must be HOST:PORT\n");
        return 2;
    }
    // Process id and the last five digits of the millisecond clock make the version differ from
    // run to run; a clock of 12345.678 s gives 45678.
    o.version = fmt::format("load-{}-{}", getpid(), static_cast<long long>(SteadyNow() * 1000) % 100000);
    o.level = static_cast<int>(getpid() % 1000);
    const int clients = idle > 0 ? idle : o.rooms * 4;
    // Asks for 256 descriptors beyond the clients but accepts 32: 250 rooms are 1000 clients,
    // which ask for 1256 and are refused below 1032.
    const std::uint64_t limit = RaiseDescriptorLimit(static_cast<std::uint64_t>(clients) + 256);
    if (limit < static_cast<std::uint64_t>(clients) + 32) {
        std::fprintf(stderr, "load: %d connections need more open files than the limit of %llu\n", clients,
                     static_cast<unsigned long long>(limit));
        return 2;
    }
    if (serverPid == 0) serverPid = FindListeningProcess(port);
    if (idle > 0) return RunIdle(o, idle, serverPid);

    std::vector<std::unique_ptr<SimPlayer>> players;
    for (int i = 0; i < clients; ++i) players.push_back(std::make_unique<SimPlayer>(o, i));
    std::vector<std::unique_ptr<Shard>> shards;
    // Held by pointer because a Shard has atomics and cannot be moved when the vector grows.
    for (int i = 0; i < o.threads; ++i) shards.push_back(std::make_unique<Shard>());
    // Dealt out in turn: with 4 threads, clients 0, 4 and 8 go to the first shard.
    for (int i = 0; i < clients; ++i)
        shards[static_cast<std::size_t>(i % o.threads)]->players.push_back(players[i].get());
    std::atomic<LoadPhase> phase{LoadPhase::Joining};
    std::vector<std::thread> workers;
    // The threads hold references to these locals, so none of them may go away before the join.
    for (auto& s : shards) workers.emplace_back([&s, &phase, &o] { RunShard(*s, phase, o.spin); });

    // Waits up to 60 s for all players to be ready and then runs anyway; rooms that did not fill
    // show up as errors in the check.
    const double formStart = SteadyNow();
    auto readyCount = [&] {
        int n = 0;
        for (auto& s : shards) n += s->ready.load();
        return n;
    };
    while (readyCount() < clients && SteadyNow() - formStart < 60) Sleep(0.01);
    const double formSeconds = SteadyNow() - formStart;
    const ProcessSample start = SampleProcess(serverPid);
    const double runStart = SteadyNow();
    phase = LoadPhase::Running;
    Sleep(o.seconds);
    const ProcessSample end = SampleProcess(serverPid);
    const double window = SteadyNow() - runStart;
    // The workers keep serving for two more seconds, so that messages still on their way arrive
    // and are not counted as lost.
    phase = LoadPhase::Draining;
    Sleep(2.0);
    phase = LoadPhase::Done;
    // Joining comes before AddUp, which reads what the workers have written.
    for (auto& w : workers) w.join();
    const Totals totals = AddUp(players);
    Report(o, totals, formSeconds, start, end, window);
    return totals.errors == 0 ? 0 : 1;
}

}  // namespace

void AddLoadCommand(CLI::App& app) {
    auto options = std::make_shared<LoadOptions>();
    auto serverPid = std::make_shared<int>(0);
    auto idle = std::make_shared<int>(0);
    CLI::App* load = app.add_subcommand(
        "load",
        "simulated players in rooms of four against a running zenarch-server; ends with \"errors: N\"");
    load->add_option("--server", options->server, "the server, HOST:PORT")->required();
    load->add_option("--rooms", options->rooms, "rooms of four players")
        ->check(CLI::Range(1, 5000))
        ->capture_default_str();
    load->add_option("--seconds", options->seconds, "length of the run")
        ->check(CLI::Range(1.0, 600.0))
        ->capture_default_str();
    load->add_option("--calls-per-second", options->callsPerSecond,
                     "all-via-server calls per client per second")
        ->check(CLI::Range(0.0, 200.0))
        ->capture_default_str();
    load->add_option("--streams-per-second", options->streamsPerSecond, "stream writes per client per second")
        ->check(CLI::Range(1, 30))
        ->capture_default_str();
    load->add_option("--threads", options->threads, "client threads of this tool")
        ->check(CLI::Range(1, 64))
        ->capture_default_str();
    // Without this option the value stays as LoadOptions sets it; Report mentions leaving masters
    // only when it is above 0.
    load->add_option("--master-leaves-after", options->masterLeavesAfter,
                     "each room's creator leaves this many seconds into the run; the others must see it go "
                     "and the lowest actor left take over")
        ->check(CLI::Range(0.0, 600.0));
    load->add_flag("--spin", options->spin,
                   "client threads poll without sleeping: on one machine, a sleeping client's wake-up is "
                   "charged to the server's sends");
    load->add_option("--server-pid", *serverPid,
                     "the server's process, for its CPU and memory (found by port otherwise)");
    // Any value above 0 makes RunLoad take the idle path, where --rooms, --seconds and the message
    // rates play no part.
    load->add_option("--idle-connections", *idle,
                     "instead: open N idle connections and report the server's memory per connection")
        ->check(CLI::Range(1, 20000));
    // A failure leaves the parser as an exception carrying the exit status, since this command has
    // no exitCode to write to.
    load->callback([options, serverPid, idle] {
        const int rc = RunLoad(*options, *serverPid, *idle);
        if (rc != 0) throw CLI::RuntimeError(rc);
    });
}

}  // namespace zenarch::sim
