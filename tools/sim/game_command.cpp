/*
 * Runs whole computer-played games from consecutive seeds and prints either one game in full or a
 * summary of many. ParseRules and RulesText turn rule options into flags and back, and the duel
 * command uses them too. RunGames checks the texts, opens the log, builds the table and then, for
 * each seed, plays a game, adds its result to the Summary and moves on. A stalled game ends the
 * whole run, so the summary is printed only when all the games were played.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>

#include "core/game_configuration.h"
#include "core/round_score.h"
#include "core/rules.h"
#include "game/game_log_writer.h"
#include "game/game_manager_script.h"
#include "platform/app_context.h"
#include "profile/settings.h"
#include "tools/sim/commands.h"
#include "tools/sim/levels.h"
#include "tools/sim/sim_table.h"

namespace zenarch::sim {

// "equal,finish2,revolution,jump": the options that are on. Without the option, the
// defaults of the offline settings.
std::optional<RuleFlags> ParseRules(const std::optional<std::string>& text) {
    const Settings defaults;
    // Filled by position, so this order must match the order of the members in RuleFlags.
    RuleFlags rules{defaults.AllowToPlayEqualCard, defaults.FinishWith2TurnGorlak, defaults.AllowRevolution,
                    defaults.AllowJumpTurnIf2CardsSameValue};
    if (!text) return rules;
    // A given list replaces the offline defaults instead of adding to them, so --rules equal drops
    // any other option that is on by default.
    rules = RuleFlags{};
    std::stringstream list(*text);
    std::string name;
    while (std::getline(list, name, ',')) {
        if (name == "equal")
            rules.AllowToPlayEqualCard = true;
        else if (name == "finish2")
            rules.FinishWith2TurnGorlak = true;
        else if (name == "revolution")
            rules.AllowRevolution = true;
        else if (name == "jump")
            rules.AllowJumpTurnIf2CardsSameValue = true;
        else if (!name.empty() && name != "none")
            return std::nullopt;
    }
    return rules;
}

// The reverse of ParseRules, always in the same order: jump,equal comes out as equal,jump. With
// nothing on it gives none, which ParseRules accepts, so the printed text can be passed to --rules
// again.
std::string RulesText(const RuleFlags& rules) {
    std::string text;
    const auto add = [&text](bool on, const char* name) {
        if (!on) return;
        if (!text.empty()) text += ',';
        text += name;
    };
    add(rules.AllowToPlayEqualCard, "equal");
    add(rules.FinishWith2TurnGorlak, "finish2");
    add(rules.AllowRevolution, "revolution");
    add(rules.AllowJumpTurnIf2CardsSameValue, "jump");
    return text.empty() ? "none" : text;
}

namespace {

constexpr int MAX_ROUNDS = 1000;
constexpr int MAX_GAMES = 10'000'000;
// Games between two progress messages. RunGames shows progress from twice this number on, so a run
// of 1999 games stays quiet and one of 2000 reports twice.
constexpr int PROGRESS_EVERY = 1000;

// An empty logFile means no game log, and an empty levels leaves all seats standard.
struct GameOptions {
    int players = 4;
    int rounds = 5;
    int games = 1;
    std::optional<std::string> rules;
    std::string logFile;
    std::string levels;
};

// Gives a question mark when RoundScore has no title for the place, so that the column is still
// filled.
std::string TitleOf(int place, int players) {
    const auto title = RoundScore::TitleOf(place, players);
    return title ? RoundScore::GetTitleLabel(*title) : "?";
}

// Prints a column for each seat and a row for each round, then the totals and winners. Reads the
// table as the last game left it, so it must run before the next game starts.
void PrintGame(const GameManagerScript& table, std::uint64_t seed, const RuleFlags& rules) {
    const int players = table.PlayerCount();
    fmt::print("Game seed {}: {} players, {} rounds, rules: {}\n", seed, players, table.GameLimit(),
               RulesText(rules));
    fmt::print("{:<10}", "");
    // The label is formatted first and padded as a whole; padding the number alone would shift the
    // columns.
    for (int g = 0; g < players; ++g) fmt::print("{:<15}", fmt::format("seat {}", g));
    fmt::print("\n");
    const auto& rounds = table.GameScores();
    for (std::size_t r = 0; r < rounds.size(); ++r) {
        fmt::print("{:<10}", fmt::format("round {}", r + 1));
        for (const int place : rounds[r].Ranks) fmt::print("{:<15}", TitleOf(place, players));
        fmt::print("\n");
    }
    fmt::print("{:<10}", "total");
    for (const int total : table.GetGameTotalScore()) fmt::print("{:<15}", total);
    fmt::print("\nwinners:");
    for (const int g : table.GetWinners()) fmt::print(" seat {}", g);
    fmt::print("\n");
}

// Sums over games by seat. The counters are long long because the limits allow 10,000,000 games of
// 1000 rounds, and 10^10 rounds are already more than an int can count.
struct Summary {
    std::vector<long long> wins;
    std::vector<long long> totals;
    // totals copies the zeros of wins, which works because wins is declared first and so is
    // initialised first.
    explicit Summary(int players) : wins(static_cast<std::size_t>(players), 0), totals(wins) {}
    void Add(const GameManagerScript& table) {
        const auto gameTotals = table.GetGameTotalScore();
        for (std::size_t g = 0; g < gameTotals.size(); ++g) totals[g] += gameTotals[g];
        // A tie adds a win to each winner, so the wins of all seats can add up to more than the
        // games and the percentages to more than 100.
        for (const int g : table.GetWinners()) ++wins[static_cast<std::size_t>(g)];
    }
    // Divides by the number of games asked for, not by the number added, so it is right only after
    // a complete run. The option's lower limit of 1 rules out a division by zero.
    void Print(const GameOptions& options, std::uint64_t firstSeed, const RuleFlags& rules) const {
        fmt::print("{} games, {} players, {} rounds, seeds {} to {}, rules: {}\n", options.games,
                   options.players, options.rounds, firstSeed,
                   firstSeed + static_cast<std::uint64_t>(options.games) - 1, RulesText(rules));
        for (std::size_t g = 0; g < wins.size(); ++g)
            fmt::print("seat {}: {} wins ({:.1f}%), average total {:.2f}\n", g, wins[g],
                       100.0 * static_cast<double>(wins[g]) / options.games,
                       static_cast<double>(totals[g]) / options.games);
    }
};

// Returns the exit status: 2 for a bad option text, 1 for a log or table that cannot be set up or
// a failed log write, 3 for a stalled game, else 0.
int RunGames(const GameOptions& options, const AppOptions& shared) {
    const auto rules = ParseRules(options.rules);
    if (!rules) {
        fmt::print(
            stderr,
            "zenarch-sim game: --rules takes a comma-separated list of equal, finish2, revolution, jump\n");
        return 2;
    }
    std::string levelError;
    const auto levels = ParseLevels(options.levels, options.players, levelError);
    if (!levels) {
        fmt::print(stderr, "zenarch-sim game: --level: {}\n", levelError);
        return 2;
    }
    // Stays null without --log. Opening comes before the games so that a bad path fails at once,
    // and it empties an existing file.
    std::unique_ptr<std::ofstream> log;
    if (!options.logFile.empty()) {
        log = std::make_unique<std::ofstream>(options.logFile, std::ios::trunc);
        if (!*log) {
            fmt::print(stderr, "zenarch-sim game: cannot write the log {}\n", options.logFile);
            return 1;
        }
    }
    const auto simTable = SimTable::Make(shared, {options.players, options.rounds, *rules}, std::cerr);
    if (!simTable) return 1;
    const std::uint64_t firstSeed = simTable->Context().Random().SeedUsed();
    GameManagerScript& table = simTable->Table();
    // The lambda dereferences log without a test, so the writer may be handed to Play only when a
    // log is open, as the loop below does.
    GameLogWriter writer([&log](const std::string& line) { *log << line << '\n'; });
    // Standard seats choose as they always did; the levels step in only for an expert, between
    // the table and its guard.
    std::unique_ptr<ComputerLevels> chooser;
    if (HasExpert(*levels, options.players)) {
        chooser = std::make_unique<ComputerLevels>(table, firstSeed);
        for (int seat = 0; seat < options.players; ++seat)
            chooser->SetLevel(seat, (*levels)[static_cast<std::size_t>(seat)]);
        chooser->Install(simTable->Listener());
    }

    Summary summary(options.players);
    const auto start = std::chrono::steady_clock::now();
    const bool showProgress = options.games >= 2 * PROGRESS_EVERY;
    for (int game = 0; game < options.games; ++game) {
        // Each game from its own seed, so any game of a run replays alone with --seed.
        const std::uint64_t seed = firstSeed + static_cast<std::uint64_t>(game);
        // The chooser has its own seed, so it is set for each game just as Play gets the game's;
        // otherwise the expert's choices could depend on the games before.
        if (chooser) chooser->SetGameSeed(seed);
        // A false result means the game stalled. The lines written so far are flushed, so the log
        // shows the events leading up to it.
        if (!simTable->Play(seed, log ? &writer : nullptr)) {
            if (showProgress) fmt::print(stderr, "\n");
            fmt::print(stderr, "zenarch-sim game: {}\n", simTable->StallMessage(seed));
            if (log) log->flush();
            return 3;
        }
        summary.Add(table);
        if (options.games == 1) PrintGame(table, seed, *rules);
        if (showProgress && (game + 1) % PROGRESS_EVERY == 0)
            fmt::print(stderr, "\r{}/{} games", game + 1, options.games);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (showProgress) fmt::print(stderr, "\n");
    if (options.games > 1) {
        summary.Print(options, firstSeed, *rules);
        // The timing differs from run to run, so it goes to stderr and leaves stdout comparable
        // between runs.
        fmt::print(stderr, "{} games in {:.3f} s: {:.0f} games/s\n", options.games, seconds,
                   seconds > 0 ? options.games / seconds : 0.0);
    }
    // Written lines may still sit in the stream's buffer, so a full disk can show up as late as
    // this flush. The stream also keeps an earlier write failure, which is reported here too.
    if (log && !log->flush()) {
        fmt::print(stderr, "zenarch-sim game: writing the log {} failed\n", options.logFile);
        return 1;
    }
    return 0;
}

}  // namespace

void AddGameCommand(CLI::App& app, const AppOptions& shared, int& exitCode) {
    // Shared with the callback, since parsing fills the fields after this function has returned.
    auto options = std::make_shared<GameOptions>();
    CLI::App* command = app.add_subcommand(
        "game",
        "Play whole simulated games, every seat a computer player; print each round's titles, the "
        "totals and the winners (a summary for several games)");
    command->footer(
        "--seed is the seed of the first game; game k of a run has seed + k, so any game replays alone.\n"
        "Here --log is the game log (JSON Lines, docs/game-log.md); the diagnostic log is\n"
        "'zenarch-sim --log FILE game ...' or $ZENARCH_LOG.\n"
        "A game in which two tricks in a row end with no card laid is stopped there, with its seed;\n"
        "the exit status is then 3.\n"
        "Example: zenarch-sim game --players 4 --rounds 5 --seed 1 --log game.jsonl");
    command->add_option("--players", options->players, "Seats at the table, 3 to 7")
        ->default_val(4)
        ->check(CLI::Range(3, 7));
    command->add_option("--rounds", options->rounds, "Rounds of each game")
        ->default_val(5)
        ->check(CLI::Range(1, MAX_ROUNDS));
    command->add_option("--games", options->games, "Number of games; more than one prints a summary")
        ->default_val(1)
        ->check(CLI::Range(1, MAX_GAMES));
    command->add_option(
        "--rules", options->rules,
        "Rule options that are on: equal,finish2,revolution,jump (default: the offline defaults)");
    command->add_option("--log", options->logFile, "Write every event of the games as JSON Lines to FILE");
    // The text is checked later, in RunGames, because the highest seat it may name depends on
    // --players.
    command->add_option("--level", options->levels,
                        "Levels of the seats: SEAT=standard|expert,... (game indices; others standard)");
    command->callback([options, &shared, &exitCode] { exitCode = RunGames(*options, shared); });
}

}  // namespace zenarch::sim
