// `zenarch-sim bench`: a signature of how the game plays. A fixed set of simulated games
// (every player count, every rule set, a few seeds) is played and their game logs are
// hashed together; a change that alters any event of any game changes the hash.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <iostream>
#include <memory>

#include "game/game_log_writer.h"
#include "tools/sim/commands.h"
#include "tools/sim/fnv1a.h"
#include "tools/sim/sim_table.h"

namespace zenarch::sim {
namespace {

constexpr int MIN_PLAYERS = 3;
constexpr int MAX_PLAYERS = 7;
// The four rule options as the bits of a number: 0 to 15 is every rule set.
constexpr int RULE_SETS = 16;
// At this limit a run is 5 player counts x 16 rule sets x 1000 seeds, or 80000 games.
constexpr int MAX_SEEDS = 1000;
constexpr int MAX_ROUNDS = 100;

struct BenchOptions {
    int seeds = 3;
    int rounds = 5;
};

// The bits fill the fields of RuleFlags in order: 5 is binary 0101, which turns on the first and
// third options, equal and revolution. The footer documents this numbering, and changing it would
// reorder the games and so the hash.
RuleFlags RuleSet(int bits) {
    return RuleFlags{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0};
}

int RunBench(const BenchOptions& options, const AppOptions& shared) {
    Fnv1a64 hash;
    // Lines arrive without their line end, so it is hashed separately to match the bytes of a log
    // file. The lambda refers to `hash`, which must outlive the writer.
    GameLogWriter writer([&hash](const std::string& line) {
        hash.Add(line);
        hash.Add("\n");
    });
    int games = 0;
    int stalled = 0;
    const auto start = std::chrono::steady_clock::now();
    // The nesting is part of the result: one hash runs through all the games, so swapping two
    // loops would change it even if every game played the same.
    for (int players = MIN_PLAYERS; players <= MAX_PLAYERS; ++players)
        for (int bits = 0; bits < RULE_SETS; ++bits) {
            // One table serves all the seeds of a player count and rule set. If it cannot be made,
            // the run ends here without printing a hash, since a partial one could not be
            // compared.
            const auto table = SimTable::Make(shared, {players, options.rounds, RuleSet(bits)}, std::cerr);
            if (!table) return 1;
            for (int seed = 1; seed <= options.seeds; ++seed) {
                ++games;
                // A stalled game is reported and the run goes on with the next seed; the hash
                // still comes out, and the exit status tells of the stall at the end.
                if (table->Play(static_cast<std::uint64_t>(seed), &writer)) continue;
                ++stalled;
                fmt::print(stderr, "zenarch-sim bench: {}\n",
                           table->StallMessage(static_cast<std::uint64_t>(seed)));
            }
        }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    fmt::print("{} games: players {} to {}, {} rule sets, seeds 1 to {}, {} rounds\n", games, MIN_PLAYERS,
               MAX_PLAYERS, RULE_SETS, options.seeds, options.rounds);
    // Padded to 16 hex digits, the full width of 64 bits, so that hashes compare as plain text
    // even with leading zeros.
    fmt::print("hash {:016x}\n", hash.Value());
    // The time covers making the tables as well as playing; the test avoids a division by zero if
    // the clock did not advance.
    fmt::print("{:.0f} games/s ({:.3f} s)\n", seconds > 0 ? games / seconds : 0.0, seconds);
    if (stalled > 0) {
        fmt::print(stderr, "zenarch-sim bench: {} games stopped without end\n", stalled);
        return 3;
    }
    return 0;
}

}  // namespace

void AddBenchCommand(CLI::App& app, const AppOptions& shared, int& exitCode) {
    auto options = std::make_shared<BenchOptions>();
    CLI::App* command = app.add_subcommand(
        "bench",
        "Play a fixed set of simulated games (3 to 7 players, the 16 rule sets, seeds 1 to --seeds) and "
        "print the hash of their game logs and the games per second");
    command->footer(
        "The hash is FNV-1a (64 bits) of the game logs of all the games, one after the other, in the\n"
        "order: players 3 to 7, rule sets 0 to 15 (bit 0 equal, 1 finish2, 2 revolution, 3 jump),\n"
        "seeds 1 to --seeds: the bytes 'zenarch-sim game --players P --rounds R --seed S --rules ...\n"
        "--log FILE' writes for each. The same program prints the same hash on every machine; a\n"
        "change of the hash is a change in how the game plays.\n"
        "Exit status 3 when a game went round the table without moving on and was stopped.");
    command->add_option("--seeds", options->seeds, "Games of each player count and rule set")
        ->default_val(3)
        ->check(CLI::Range(1, MAX_SEEDS));
    command->add_option("--rounds", options->rounds, "Rounds of each game")
        ->default_val(5)
        ->check(CLI::Range(1, MAX_ROUNDS));
    command->callback([options, &shared, &exitCode] { exitCode = RunBench(*options, shared); });
}

}  // namespace zenarch::sim
