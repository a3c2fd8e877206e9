// Strength of the levels against each other: whole games with the seats' levels rotated
// round the table from game to game, so every seat position plays every level as often.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>
#include <optional>

#include "core/game_configuration.h"
#include "game/computer_levels.h"
#include "game/game_manager_script.h"
#include "platform/app_context.h"
#include "tools/sim/commands.h"
#include "tools/sim/levels.h"

namespace zenarch::sim {
namespace {

constexpr int MAX_GAMES = 1'000'000;
// The two-sided 95 % point of the normal distribution; HalfWidth multiplies the standard error by
// it.
constexpr double Z95 = 1.96;

// AddDuelCommand binds the options to these fields and RunDuel reads them once parsing is done.
// The levels stay raw text until then, because the seats they may name depend on players. An empty
// rules means that --rules was not given.
struct DuelOptions {
    int players = 4;
    int rounds = 5;
    int games = 100;
    std::string levels = "0=expert";
    std::optional<std::string> rules;
    int playouts = ExpertSettings{}.playouts;
};

// Mean and 95 % interval of a sum of samples.
struct Sample {
    // These running sums are enough for the mean and the spread, so no sample is stored and a long
    // run needs no more memory here than a short one.
    double sum = 0;
    double squares = 0;
    long long count = 0;
    void Add(double value) {
        sum += value;
        squares += value * value;
        ++count;
    }
    double Mean() const { return count > 0 ? sum / static_cast<double>(count) : 0.0; }
    // Uses the sample variance with n - 1. Below two samples there is no spread to estimate, so
    // the result is 0. The samples 1, 0, 0, 1 give sum 2, squares 2 and variance (2 - 4 / 4) / 3 =
    // 0.333, hence 1.96 * sqrt(0.333 / 4) = 0.566.
    double HalfWidth() const {
        if (count < 2) return 0.0;
        const double n = static_cast<double>(count);
        // For nearly equal samples the difference can round to just below zero, whose square root
        // would be NaN, so it is cut off at 0.
        const double variance = std::max(0.0, (squares - sum * sum / n) / (n - 1));
        return Z95 * std::sqrt(variance / n);
    }
    // The scale applies to mean and half width alike: the samples 1, 0, 0, 1 with scale 100 and
    // one digit read 50.0 ± 56.6.
    std::string Text(double scale = 1.0, int digits = 2) const {
        return fmt::format("{:.{}f} ± {:.{}f}", Mean() * scale, digits, HalfWidth() * scale, digits);
    }
};

// Samples count seats, not games: 100 games of 5 rounds at 4 seats with one expert give the expert
// 100 wins and 500 places samples, the standard level 300 and 1500.
struct LevelFigures {
    Sample wins;    // 1 for a seat of the level that won (ties count for each winner)
    Sample totals;  // a seat's total of a game
    Sample places;  // a seat's finishing place of a round
};

// Works on a copy, because nth_element reorders its range and the caller's decision times must
// keep their order.
double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0.0;
    // The clamp keeps a high share inside the vector. Of 10 values, share 0.99 gives index 9, the
    // largest, and share 0.5 gives index 5, the upper of the two middle values, with no averaging.
    const auto index = static_cast<std::size_t>(
        std::min<double>(static_cast<double>(values.size()) - 1, share * static_cast<double>(values.size())));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(index), values.end());
    return values[index];
}

void PrintFigures(const DuelOptions& options, const std::array<LevelFigures, 2>& figures,
                  const ComputerLevels& chooser, std::uint64_t firstSeed, const RuleFlags& rules) {
    fmt::print("{} games, {} players, {} rounds, levels {} rotated, seeds {} to {}, rules: {}, playouts {}\n",
               options.games, options.players, options.rounds, options.levels, firstSeed,
               firstSeed + static_cast<std::uint64_t>(options.games) - 1, RulesText(rules), options.playouts);
    fmt::print("{:<9} {:>6} {:>16} {:>16} {:>16} {:>10} {:>10} {:>10}\n", "level", "seats", "won %",
               "mean total", "mean place", "mean ms", "median ms", "p99 ms");
    for (const ComputerLevel level : {ComputerLevel::Expert, ComputerLevel::Standard}) {
        // The level's numeric value is the index, here and where RunDuel fills the array, so both
        // levels must keep values below 2.
        const LevelFigures& f = figures[static_cast<std::size_t>(level)];
        // A level that no seat played, such as expert with --level 0=standard, gets no row.
        if (f.totals.count == 0) continue;
        const std::vector<double>& seconds = chooser.DecisionSeconds(level);
        double sum = 0;
        for (const double s : seconds) sum += s;
        const double mean = seconds.empty() ? 0.0 : sum / static_cast<double>(seconds.size());
        fmt::print("{:<9} {:>6} {:>16} {:>16} {:>16} {:>10.3f} {:>10.3f} {:>10.3f}\n",
                   ComputerLevelName(level), f.totals.count, f.wins.Text(100.0, 1), f.totals.Text(),
                   f.places.Text(), 1000 * mean, 1000 * Percentile(seconds, 0.5),
                   1000 * Percentile(seconds, 0.99));
    }
}

// Returns the exit status: 2 for a bad --rules or --level, 1 when the context cannot be made, 0
// after a full run. Both texts are checked before anything is set up.
int RunDuel(const DuelOptions& options, const AppOptions& shared) {
    const auto rules = ParseRules(options.rules);
    std::string error;
    const auto levels = ParseLevels(options.levels, options.players, error);
    if (!rules || !levels) {
        fmt::print(stderr, "zenarch-sim duel: {}\n",
                   !rules ? "--rules takes a comma-separated list of equal, finish2, revolution, jump"
                          : "--level: " + error);
        return 2;
    }
    // This pointer owns the context for the whole run. The table and the chooser refer into it, so
    // it is declared before them and destroyed after them.
    const std::unique_ptr<AppContext> made = MakeSimContext(shared, std::cerr);
    if (!made) return 1;
    AppContext& context = *made;
    const std::uint64_t firstSeed = context.Random().SeedUsed();
    GameConfiguration::Setup(options.players, options.rounds);
    Rules::Current() = *rules;
    GameManagerScript& table = context.Get<GameManagerScript>();
    table.SetupSimulationSeats();
    ExpertSettings settings;
    settings.playouts = options.playouts;
    ComputerLevels chooser(table, firstSeed, settings);
    // There is no listener to pass on to here, unlike in the game command, which hands over the
    // one of its SimTable.
    chooser.Install(nullptr);

    std::array<LevelFigures, 2> figures;
    const int players = options.players;
    for (int game = 0; game < options.games; ++game) {
        const std::uint64_t seed = firstSeed + static_cast<std::uint64_t>(game);
        // Game k moves every level k seats on.
        std::array<ComputerLevel, FastRound::MAX_SEATS> seated{};
        // With 4 players and 0=expert, game 1 seats the expert at 1, game 3 at 3, and game 4 at 0
        // again.
        for (int i = 0; i < players; ++i)
            seated[static_cast<std::size_t>((i + game) % players)] = (*levels)[static_cast<std::size_t>(i)];
        for (int seat = 0; seat < players; ++seat)
            chooser.SetLevel(seat, seated[static_cast<std::size_t>(seat)]);
        // The table's random source and the chooser are both seeded anew, so a game does not
        // depend on how many numbers the games before it drew.
        context.Random().Seed(seed);
        chooser.SetGameSeed(seed);
        table.SimulateGame();
        const std::vector<int> totals = table.GetGameTotalScore();
        const std::vector<int> winners = table.GetWinners();
        for (int seat = 0; seat < players; ++seat) {
            // Results go to the level the seat had in this game, so figures of one level gather
            // from different seats.
            LevelFigures& f = figures[static_cast<std::size_t>(seated[static_cast<std::size_t>(seat)])];
            f.totals.Add(totals[static_cast<std::size_t>(seat)]);
            f.wins.Add(std::find(winners.begin(), winners.end(), seat) != winners.end() ? 1.0 : 0.0);
            // Places are sampled once for each round, while totals and wins are sampled once for
            // each game.
            for (const RoundScore& round : table.GameScores())
                f.places.Add(round.Ranks[static_cast<std::size_t>(seat)]);
        }
        // Progress goes to stderr and rewrites its own line, which keeps the table on stdout clean
        // when it is redirected.
        if (options.games >= 20 && (game + 1) % 10 == 0)
            fmt::print(stderr, "\r{}/{} games", game + 1, options.games);
    }
    if (options.games >= 20) fmt::print(stderr, "\n");
    PrintFigures(options, figures, chooser, firstSeed, *rules);
    return 0;
}

}  // namespace

// The callback shares ownership of the options, because the parser writes into them after this
// function has returned. shared and exitCode are held by reference and must outlive the parsing.
void AddDuelCommand(CLI::App& app, const AppOptions& shared, int& exitCode) {
    auto options = std::make_shared<DuelOptions>();
    CLI::App* command = app.add_subcommand(
        "duel",
        "Play games of computer players at chosen levels, the levels rotated round the table, and print "
        "each level's share of games won, mean total, mean place (95 % intervals) and decision times");
    command->footer(
        "Game k has seed --seed + k and every level moved k seats on, so with a multiple of --players\n"
        "games each seat position plays each level equally. Ties count as a win for each winner.\n"
        "Example: zenarch-sim duel --players 4 --rounds 5 --games 400 --level 0=expert --seed 1");
    command->add_option("--players", options->players, "Seats at the table, 3 to 7")
        ->default_val(4)
        ->check(CLI::Range(3, 7));
    command->add_option("--rounds", options->rounds, "Rounds of each game")
        ->default_val(5)
        ->check(CLI::Range(1, 100));
    command->add_option("--games", options->games, "Number of games")
        ->default_val(100)
        ->check(CLI::Range(1, MAX_GAMES));
    command->add_option("--level", options->levels, "Levels of the first lineup: SEAT=standard|expert,...")
        ->default_val("0=expert");
    command->add_option(
        "--rules", options->rules,
        "Rule options that are on: equal,finish2,revolution,jump (default: the offline defaults)");
    command->add_option("--playouts", options->playouts, "The expert's playouts per decision")
        ->default_val(ExpertSettings{}.playouts)
        ->check(CLI::Range(1, 1'000'000));
    command->callback([options, &shared, &exitCode] { exitCode = RunDuel(*options, shared); });
}

}  // namespace zenarch::sim
