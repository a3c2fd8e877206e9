// zenarch-sim online: bots in processes of their own play friendly games through a room
// server; their game logs must agree event for event.
#include <signal.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <thread>

#include <fmt/format.h>

#include "platform/room/room_connection.h"
#include "tools/sim/child_process.h"
#include "tools/sim/commands.h"
#include "tools/sim/game_log_check.h"
#include "tools/sim/online_bot.h"

namespace zenarch::sim {

namespace {

// A started server that has not printed its address after this time counts as failed.
constexpr double kServerStartSeconds = 10.0;
// Used twice: as the first bot's limit for reaching a room, and as extra time in Watch on top of
// the game's own timeout.
constexpr double kMasterJoinSeconds = 30.0;
constexpr int kMaxGames = 100;

// Ctrl-C or a SIGTERM: the bots and the server of this run are stopped before it ends.
volatile std::sig_atomic_t g_interrupted = 0;
// The handler only sets a flag, since little else is allowed inside a signal handler. The waiting
// loops look at it between their short sleeps and do the stopping.
void OnInterrupt(int) { g_interrupted = 1; }

// The values set here are the defaults that the command's help shows. An empty server means that
// each game starts its own; an empty optional means that the disruption was not asked for, which
// keeps it apart from one at 0 seconds.
struct OnlineOptions {
    std::string server;
    std::string serverProgram;
    int bots = 4;
    int games = 1;
    std::string logDir;
    std::optional<double> killBotAfter;
    std::optional<double> killMasterAfter;
    std::optional<double> stopServerAfter;
    std::string cheat;
    double timeScale = 10.0;
    double timeout = 300.0;
};

// What the run does to the table once the first deal is seen, and when.
struct Disruption {
    // Disruptions() fills these by position, the time first and then the kind, so their order must
    // stay.
    double at = 0;  // seconds after the first deal
    enum class What { KillBot, KillMaster, StopServer } what;
    bool done = false;
};

// A zenarch-server this run starts on a free loopback port.
class OwnServer {
public:
    // Port 0 lets the system choose a free port, so the real one is known only from the line the
    // server prints.
    explicit OwnServer(const std::string& program)
        : m_process(std::vector<std::string>{program, "--port", "0"}, true) {}
    // The address once it listens; empty when it did not start.
    std::string WaitForAddress() {
        const std::string marker = "listening on 127.0.0.1:";
        const double deadline = SteadySeconds() + kServerStartSeconds;
        while (m_process.Started() && m_process.Running() && SteadySeconds() < deadline) {
            for (const auto& line : m_process.NewLines())
                if (const auto at = line.find(marker); at != std::string::npos)
                    return "127.0.0.1:" + line.substr(at + marker.size());
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return {};
    }
    void Stop() {
        m_process.NewLines();
        m_process.Stop(5.0);
    }

private:
    ChildProcess m_process;
};

// What the run knows of one bot process. Read fills the flags from the bot's printed lines, and
// they stay set once seen; killed is set by Disrupt alone, so that Check can tell a bot it must
// leave out from one that failed.
struct Bot {
    int index = 0;
    std::string log;
    std::unique_ptr<ChildProcess> process;
    bool joined = false;
    bool dealt = false;
    bool killed = false;
    bool cheated = false;
    // Empty while the process runs; Watch takes a bot as ended once this has a value.
    std::optional<int> exitCode;
};

// Plays the games one after the other: PlayGame starts the processes, Watch follows them through
// Read and Disrupt, and Check judges the logs they leave. Disrupt tells Check through
// m_serverStopped that the games went on offline.
class OnlineRun {
public:
    OnlineRun(const OnlineOptions& options, const AppOptions& shared)
        : m_options(options), m_shared(shared) {}

    // Returns the exit status: 2 when Prepare fails, 1 after an interrupt or a failed game, 0
    // otherwise. A failed game does not end the run: if one of three fails, the last line says 2
    // of 3 and the status is 1.
    int Run() {
        if (!Prepare()) return 2;
        // Line by line, so that the bots' own messages fall in place among ours.
        std::setvbuf(stdout, nullptr, _IOLBF, 0);
        std::signal(SIGINT, OnInterrupt);
        std::signal(SIGTERM, OnInterrupt);
        int failures = 0;
        for (int game = 1; game <= m_options.games && !g_interrupted; ++game)
            failures += PlayGame(game) ? 0 : 1;
        if (g_interrupted) {
            fmt::print("interrupted: the bots and the server of this run were stopped\n");
            return 1;
        }
        fmt::print("{} of {} games finished with their logs agreeing; game logs in {}\n",
                   m_options.games - failures, m_options.games, m_logDir);
        return failures == 0 ? 0 : 1;
    }

private:
    // Settles the log folder and the server program, and refuses options that do not go together,
    // before a process is started. Its messages go to stderr, which leaves stdout untouched until
    // Run has set its buffering.
    bool Prepare() {
        m_logDir = m_options.logDir;
        if (m_logDir.empty()) {
            // mkdtemp writes the folder's name over the six X's, so this must be a writable array.
            char pattern[] = "/tmp/zenarch-online-XXXXXX";
            if (!mkdtemp(pattern)) return Fail("cannot make a folder for the game logs");
            m_logDir = pattern;
        }
        std::error_code error;
        std::filesystem::create_directories(m_logDir, error);
        if (error) return Fail(fmt::format("cannot make the folder {}: {}", m_logDir, error.message()));
        if (m_options.server.empty()) {
            m_serverProgram = m_options.serverProgram.empty() ? ProgramFolder() + "/../server/zenarch-server"
                                                              : m_options.serverProgram;
            if (access(m_serverProgram.c_str(), X_OK) != 0)
                return Fail(fmt::format("no zenarch-server at {}: give --server or --server-program",
                                        m_serverProgram));
        } else if (const auto problem = room::RoomConnection::AddressProblem(m_options.server);
                   !problem.empty()) {
            return Fail("--server: " + problem);
        } else if (m_options.stopServerAfter) {
            return Fail("--stop-server-after stops the server this run starts: leave out --server");
        }
        // The second bot is the one that cheats, and Check reads bots[1], which does not exist
        // with a single bot.
        if (!m_options.cheat.empty() && m_options.bots < 2)
            return Fail("--cheat needs a second bot to cheat on");
        // The bot killed is the last in the list; with only one bot that would be the master.
        if (m_options.killBotAfter && m_options.bots < 2)
            return Fail("--kill-bot-after kills a bot that is not the master: it needs --bots 2 or more");
        return true;
    }

    // Always false, so that a caller can print its message and return in one statement.
    bool Fail(const std::string& message) const {
        fmt::print(stderr, "zenarch-sim online: {}\n", message);
        return false;
    }

    std::vector<std::string> BotArgs(int game, int index, const std::string& server) const {
        // Seeds differ between the bots and games of a run: with no seed given, game 1 has 17 to
        // 20 for its four bots and game 2 starts at 33. The step of 16 leaves room for the at most
        // four bots, so the ranges never meet.
        const std::uint64_t seed = m_shared.seed.value_or(1) + static_cast<std::uint64_t>(game * 16 + index);
        std::vector<std::string> args{ProgramFolder() + "/zenarch-sim",
                                      "bot",
                                      "--server",
                                      server,
                                      "--name",
                                      fmt::format("Bot{}", index + 1),
                                      "--seed",
                                      std::to_string(seed),
                                      "--log",
                                      LogPath(game, index),
                                      "--time-scale",
                                      fmt::format("{}", m_options.timeScale),
                                      "--timeout",
                                      fmt::format("{}", m_options.timeout)};
        // A folder for each bot, since the processes run at the same time and would otherwise
        // share their data.
        if (m_shared.dataDir) {
            args.push_back("--data-dir");
            args.push_back((*m_shared.dataDir / fmt::format("bot{}", index + 1)).string());
        }
        if (index == 1 && !m_options.cheat.empty()) {
            args.push_back("--cheat");
            args.push_back(m_options.cheat);
        }
        return args;
    }

    std::string LogPath(int game, int index) const {
        return fmt::format("{}/game{}-bot{}.jsonl", m_logDir, game, index + 1);
    }

    // Built anew for each game, so that the done marks of the game before do not carry over.
    std::vector<Disruption> Disruptions() const {
        std::vector<Disruption> list;
        if (m_options.killBotAfter) list.push_back({*m_options.killBotAfter, Disruption::What::KillBot});
        if (m_options.killMasterAfter)
            list.push_back({*m_options.killMasterAfter, Disruption::What::KillMaster});
        if (m_options.stopServerAfter)
            list.push_back({*m_options.stopServerAfter, Disruption::What::StopServer});
        return list;
    }

    void Read(Bot& bot) {
        // The bots report by plain lines, matched at their start only: "deal 1" sets dealt, while
        // a line with "deal" further in does not. Changing a bot's status texts means changing
        // these prefixes too.
        for (const auto& line : bot.process->NewLines()) {
            if (line.rfind("joined", 0) == 0) bot.joined = true;
            if (line.rfind("deal", 0) == 0) bot.dealt = true;
            if (line.rfind("cheat sent", 0) == 0) bot.cheated = true;
            fmt::print("  bot {}: {}\n", bot.index + 1, line);
        }
        // Once there is an exit status the process is not polled again, so the first result is
        // kept.
        if (!bot.exitCode) bot.exitCode = bot.process->Poll();
    }

    // One game from server to verdict; true when it passed. With --server the same running server
    // serves all the games, otherwise each game has a fresh one.
    bool PlayGame(int game) {
        fmt::print("game {}:\n", game);
        m_serverStopped = false;
        std::unique_ptr<OwnServer> server;
        std::string address = m_options.server;
        if (address.empty()) {
            server = std::make_unique<OwnServer>(m_serverProgram);
            address = server->WaitForAddress();
            if (address.empty()) return Fail("the room server did not start");
        }
        std::vector<Bot> bots(static_cast<std::size_t>(m_options.bots));
        for (int i = 0; i < m_options.bots; ++i) {
            bots[static_cast<std::size_t>(i)].index = i;
            bots[static_cast<std::size_t>(i)].log = LogPath(game, i);
        }
        // The first bot creates the room, so the master is known: the others join it.
        Start(bots[0], game, address);
        const double joinDeadline = SteadySeconds() + kMasterJoinSeconds;
        // The wait ends on the first of four things: the bot joined, its process ended, 30 seconds
        // went by, or the run was interrupted. Only the first lets the game go on.
        while (!bots[0].joined && !bots[0].exitCode && SteadySeconds() < joinDeadline && !g_interrupted) {
            Read(bots[0]);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (!bots[0].joined) {
            for (auto& bot : bots)
                if (bot.process) bot.process->Stop(1.0);
            return Fail("the first bot did not reach a room");
        }
        for (std::size_t i = 1; i < bots.size(); ++i) Start(bots[i], game, address);
        // The order matters: Watch returns when the bots have ended or been killed, so stopping
        // the server cannot push a running game offline, and Check then reads logs that are no
        // longer written to.
        const bool ended = Watch(bots, server.get());
        if (server) server->Stop();
        return Check(bots, ended);
    }

    void Start(Bot& bot, int game, const std::string& address) {
        bot.process = std::make_unique<ChildProcess>(BotArgs(game, bot.index, address));
    }

    // Until every bot has ended, or the time is up; the disruptions on their moment.
    bool Watch(std::vector<Bot>& bots, OwnServer* server) {
        auto disruptions = Disruptions();
        std::optional<double> firstDeal;
        // The bots get the plain timeout as their own limit. At the default of 300 seconds this
        // loop waits 330, so a bot has time to give up by itself before it is killed here.
        const double deadline = SteadySeconds() + m_options.timeout + kMasterJoinSeconds;
        while (SteadySeconds() < deadline && !g_interrupted) {
            bool running = false;
            for (auto& bot : bots) {
                Read(bot);
                running = running || !bot.exitCode;
                // The clock for the disruptions starts at the first deal seen from any bot and is
                // not set again by later rounds. With a first deal at 12 seconds and
                // --kill-bot-after 5, the kill comes on the first pass at or after 17.
                if (bot.dealt && !firstDeal) firstDeal = SteadySeconds();
            }
            // Asked before the disruptions, so none is carried out on a game that is already over.
            if (!running) return true;
            if (firstDeal)
                for (auto& d : disruptions)
                    if (!d.done && SteadySeconds() >= *firstDeal + d.at) Disrupt(d, bots, server);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        for (auto& bot : bots)
            if (!bot.exitCode) {
                // Reached when the time is up or after an interrupt. The bots still running are
                // killed outright, and Stop then supplies the exit status that Check prints.
                bot.process->Signal(SIGKILL);
                bot.exitCode = bot.process->Stop(1.0);
            }
        return false;
    }

    void Disrupt(Disruption& d, std::vector<Bot>& bots, OwnServer* server) {
        // Marked before acting, because Watch comes by again every few milliseconds and would
        // repeat it.
        d.done = true;
        if (d.what == Disruption::What::StopServer) {
            fmt::print("  stopping the room server\n");
            if (server) server->Stop();
            m_serverStopped = true;
            return;
        }
        // The first bot made the room and is the master; the last is another bot, as Prepare asked
        // for at least two when killing one.
        Bot& victim = d.what == Disruption::What::KillMaster ? bots.front() : bots.back();
        fmt::print("  kill -9 bot {}{}\n", victim.index + 1, victim.index == 0 ? " (the master)" : "");
        victim.process->Signal(SIGKILL);
        victim.killed = true;
    }

    // Every bot not killed finished; their logs agree (unless the server went: each then
    // finished its game offline, its own way).
    bool Check(const std::vector<Bot>& bots, bool ended) {
        bool ok = ended;
        if (!ended) fmt::print("  the game did not end within {} s\n", m_options.timeout);
        const GameLogFile* reference = nullptr;
        int referenceBot = 0;
        // Sized once and never grown, because reference points into it and a reallocation would
        // leave that pointer dangling.
        std::vector<GameLogFile> logs(bots.size());
        for (std::size_t i = 0; i < bots.size(); ++i) {
            const Bot& bot = bots[i];
            if (bot.killed) continue;
            auto log = ReadGameLog(bot.log);
            // An empty exit status also differs from 0, so a bot without one counts as unfinished.
            if (!log || !log->finished || bot.exitCode != 0) {
                fmt::print("  bot {} did not finish its game (exit status {})\n", bot.index + 1,
                           bot.exitCode.value_or(-1));
                ok = false;
                continue;
            }
            logs[i] = std::move(*log);
            if (m_serverStopped) continue;
            // The first finished log is the measure for the rest, which is enough since equal logs
            // are equal to each other. If bot 1 was killed, bot 2 becomes the reference and bots 3
            // and 4 are compared with it.
            if (!reference) {
                reference = &logs[i];
                referenceBot = bot.index + 1;
            } else if (const auto line = FirstDifference(*reference, logs[i])) {
                fmt::print("  the logs of bot {} and bot {} differ from line {}\n", referenceBot,
                           bot.index + 1, *line);
                ok = false;
            }
        }
        // Without the forbidden call the game would show nothing about how the others refuse it,
        // so agreeing logs are not enough.
        if (!m_options.cheat.empty() && !bots[1].cheated) {
            fmt::print("  the cheating bot found no moment to cheat\n");
            ok = false;
        }
        if (ok)
            fmt::print("  every bot finished{}\n",
                       m_serverStopped ? " (offline)"
                                       : fmt::format("; their logs agree ({} events)",
                                                     reference ? reference->lines.size() : 0));
        return ok;
    }

    // References only: the run is made and finished within the command's callback, while both
    // option sets are alive.
    const OnlineOptions& m_options;
    const AppOptions& m_shared;
    std::string m_logDir;
    std::string m_serverProgram;
    bool m_serverStopped = false;
};

}  // namespace

void AddOnlineCommand(CLI::App& app, const AppOptions& shared, int& exitCode) {
    // Parsing writes into these fields after this function has returned, so they live on the heap
    // and the callback's copy of the pointer keeps them. The shared options and exitCode are held
    // by reference and must outlive the parsing.
    auto options = std::make_shared<OnlineOptions>();
    CLI::App* command = app.add_subcommand(
        "online",
        "Bots, each a process of its own, play online friendly games through a room server; every "
        "bot writes its game log and the logs must agree event for event");
    command->footer(
        "Without --server a zenarch-server is started on a free loopback port for each game (the one\n"
        "built beside zenarch-sim, or --server-program). The first bot creates the room and is its\n"
        "master. The times of --kill-bot-after, --kill-master-after and --stop-server-after count\n"
        "from the first deal: a bot that is not the master, or the master, is killed with SIGKILL; the\n"
        "server is stopped (this run's own server only) and every bot must finish its game offline.\n"
        "--cheat makes the second bot send one forbidden call, which the others must refuse.\n"
        "Exit status 0 when every game finished with the logs agreeing, 1 otherwise, 2 for bad options.\n"
        "Example: zenarch-sim online --bots 4 --games 2 --log /tmp/bots");
    command->add_option("--server", options->server, "A running room server, HOST:PORT");
    command->add_option("--server-program", options->serverProgram,
                        "The zenarch-server to start when --server is not given");
    command->add_option("--bots", options->bots, "Bots at the table; the computer plays the other seats")
        ->capture_default_str()
        ->check(CLI::Range(1, 4));
    command->add_option("--games", options->games, "Games played one after the other")
        ->capture_default_str()
        ->check(CLI::Range(1, kMaxGames));
    command->add_option("--log", options->logDir,
                        "Folder of the game logs, gameG-botB.jsonl (default: a new folder in /tmp)");
    command
        ->add_option("--kill-bot-after", options->killBotAfter,
                     "Kill the last bot T seconds after the first deal")
        ->check(CLI::Range(0.0, 3600.0));
    command
        ->add_option("--kill-master-after", options->killMasterAfter,
                     "Kill the master bot T seconds after the first deal")
        ->check(CLI::Range(0.0, 3600.0));
    command
        ->add_option("--stop-server-after", options->stopServerAfter,
                     "Stop the room server T seconds after the first deal")
        ->check(CLI::Range(0.0, 3600.0));
    // The names accepted here are written out again; a new kind of cheat needs adding here as well
    // as in CHEAT_NAMES and the table behind CheatFromName.
    command
        ->add_option("--cheat", options->cheat,
                     "The second bot sends a forbidden call: " + std::string(CHEAT_NAMES))
        ->check(CLI::IsMember({"seat", "kick", "deck", "exchange", "index"}));
    command
        ->add_option("--time-scale", options->timeScale,
                     "Game time runs this many times faster than real time")
        ->capture_default_str()
        ->check(CLI::Range(0.1, 100.0));
    command->add_option("--timeout", options->timeout, "Seconds a game may last")
        ->capture_default_str()
        ->check(CLI::Range(1.0, 3600.0));
    command->callback([options, &shared, &exitCode] { exitCode = OnlineRun(*options, shared).Run(); });
}

}  // namespace zenarch::sim
