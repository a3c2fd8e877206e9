#pragma once

#include <CLI/CLI.hpp>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "core/rules.h"
#include "platform/app_context.h"
#include "platform/app_options.h"

namespace zenarch::sim {

// Each subcommand lives in its own file and registers itself here. `shared` holds the
// program-wide options (--data-dir, --lang, --log, --seed), filled in once the command line
// is parsed; the callback runs the command and leaves the exit code in `exitCode`.
void AddDealCommand(CLI::App& app, const AppOptions& shared, int& exitCode);
// Random avatars and the trophy badge table.
void AddAvatarCommand(CLI::App& app, const AppOptions& shared, int& exitCode);
// Whole simulated games; its own --log writes the JSON Lines game log (docs/game-log.md).
void AddGameCommand(CLI::App& app, const AppOptions& shared, int& exitCode);
// The hash of the game logs of a fixed set of games: a signature of how the game plays.
void AddBenchCommand(CLI::App& app, const AppOptions& shared, int& exitCode);
// Tournament rounds played through the stored record, every table simulated.
void AddTournamentCommand(CLI::App& app, const AppOptions& shared, int& exitCode);

// Whole games of computer players at chosen levels, seats rotated, and their strength.
void AddDuelCommand(CLI::App& app, const AppOptions& shared, int& exitCode);

// One player of an online game (bot), and games of several bots checked against each
// other (online).
void AddBotCommand(CLI::App& app, const AppOptions& shared, int& exitCode);
void AddOnlineCommand(CLI::App& app, const AppOptions& shared, int& exitCode);

// "equal,finish2,revolution,jump": the rule options that are on ("none" for none); without
// the option, the defaults of the offline settings. Nothing for an unknown name.
std::optional<RuleFlags> ParseRules(const std::optional<std::string>& text);
std::string RulesText(const RuleFlags& rules);

// The context a subcommand runs in, made active, with the shared options applied. Without
// --data-dir its store lives in memory, so a simulation never touches the player's own data.
// Null, after a message on `errors`, when an option could not be applied.
std::unique_ptr<AppContext> MakeSimContext(const AppOptions& shared, std::ostream& errors);

}  // namespace zenarch::sim
