// zenarch-sim bot: one player of an online game in a process of its own.
#include <poll.h>
#include <sys/prctl.h>

#include <csignal>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <fstream>
#include <iostream>

#include <fmt/format.h>

#include "tools/sim/child_process.h"
#include "tools/sim/commands.h"
#include "tools/sim/online_bot.h"

namespace zenarch::sim {

namespace {

// After its game a bot stays this long in the room, so that the peers still applying the
// last calls do not see it leave mid-game.
constexpr double kLingerSeconds = 1.5;
// The longest a bot waits on its socket between two frames.
constexpr int kFrameWaitMs = 2;

struct BotOptions {
    std::string server = "127.0.0.1:7700";
    std::string name = "Bot";
    std::string logFile;
    std::string cheat;
    double timeScale = 10.0;
    double timeout = 300.0;
};

void Say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

void WaitForSocket(const OnlineBot& bot) {
    pollfd fd{bot.Descriptor(), POLLIN, 0};
    if (fd.fd >= 0)
        poll(&fd, 1, kFrameWaitMs);
    else
        poll(nullptr, 0, kFrameWaitMs);
}

// Frames until `done` or `seconds` have passed.
template <class Done>
void RunFrames(OnlineBot& bot, double seconds, Done done) {
    const double deadline = SteadySeconds() + seconds;
    while (!done() && SteadySeconds() < deadline) {
        WaitForSocket(bot);
        bot.Frame(SteadySeconds());
    }
}

int RunBot(const BotOptions& options, const AppOptions& shared) {
    // A bot whose runner went away ends with it rather than play on alone.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    BotSetup setup;
    setup.server = options.server;
    setup.name = options.name;
    setup.timeScale = options.timeScale;
    if (!options.cheat.empty()) setup.cheat = CheatFromName(options.cheat);
    std::ofstream log;
    if (!options.logFile.empty()) {
        log.open(options.logFile, std::ios::trunc);
        if (!log) {
            fmt::print(stderr, "zenarch-sim bot: cannot write the log {}\n", options.logFile);
            return 2;
        }
        // Line by line: a bot killed mid-game leaves the events it had applied.
        setup.log = [&log](const std::string& line) { log << line << std::endl; };
    }
    setup.status = Say;
    auto bot = OnlineBot::Make(shared, std::move(setup), std::cerr);
    if (!bot) return 2;
    bot->Start();
    RunFrames(*bot, options.timeout, [&bot] { return bot->Finished(); });
    if (!bot->Finished()) {
        fmt::print(stderr, "zenarch-sim bot {}: the game did not finish within {} s: {}\n", options.name,
                   options.timeout, bot->Where());
        bot->Leave();
        return 1;
    }
    RunFrames(*bot, kLingerSeconds, [] { return false; });
    bot->Leave();
    RunFrames(*bot, 0.05, [] { return false; });
    return 0;
}

}  // namespace

void AddBotCommand(CLI::App& app, const AppOptions& shared, int& exitCode) {
    auto options = std::make_shared<BotOptions>();
    CLI::App* command = app.add_subcommand(
        "bot",
        "Play one seat of an online friendly game through a room server, as the computer player, "
        "without waits; one bot per process (zenarch-sim online starts them)");
    command->footer(
        "It prints where it stands on stdout ('joined as actor 1 (master)', 'deal 1', 'finished' or\n"
        "'finished offline'). Exit status 0 when its game finished, 1 when it did not within --timeout.\n"
        "Give each bot its own --data-dir (or none: its data stays in memory).\n"
        "Example: zenarch-sim bot --server 127.0.0.1:7700 --name Anna --log anna.jsonl");
    command->add_option("--server", options->server, "The room server, HOST:PORT")->capture_default_str();
    command->add_option("--name", options->name, "The bot's player name")->capture_default_str();
    command->add_option("--log", options->logFile,
                        "Write the game's events as JSON Lines to FILE (docs/game-log.md)");
    command
        ->add_option("--cheat", options->cheat,
                     "Send one forbidden call the others must refuse: " + std::string(CHEAT_NAMES))
        ->check(CLI::IsMember({"seat", "kick", "deck", "exchange", "index"}));
    command
        ->add_option("--time-scale", options->timeScale,
                     "Game time runs this many times faster than real time (the network does not)")
        ->capture_default_str()
        ->check(CLI::Range(0.1, 100.0));
    command->add_option("--timeout", options->timeout, "Seconds the game may last before the bot gives up")
        ->capture_default_str()
        ->check(CLI::Range(1.0, 3600.0));
    command->callback([options, &shared, &exitCode] { exitCode = RunBot(*options, shared); });
}

}  // namespace zenarch::sim
