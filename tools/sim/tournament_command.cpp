/*
 * Plays a stored tournament from the command line, with every table simulated. RunTournament makes
 * a context and loads the record, then continues it, or starts a new one when no finished record
 * is waiting either. Each pass of its loop simulates one round, moves the record on and prints the
 * standings. When the tournament is finished it is completed and its awards printed; otherwise a
 * message tells at which round it was left. The helpers reach the tournament, the profile and the
 * record through shared current instances, so they need the context to exist and the record to be
 * loaded first.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <iostream>
#include <map>
#include <memory>
#include <optional>

#include "game/game_manager_script.h"
#include "platform/app_context.h"
#include "profile/damage_notice.h"
#include "profile/kovo_player.h"
#include "profile/rule_settings.h"
#include "profile/tokens_data.h"
#include "tools/sim/commands.h"
#include "tournament/places_data.h"
#include "tournament/tournament_progress.h"

namespace zenarch::sim {
namespace {

constexpr int MAX_ROUNDS = 10;  // the longest tournament
constexpr const char* SIM_PLAYER_NAME = "Player";

// An absent `place` leads to a draw, and absent `rounds` to MAX_ROUNDS, which is enough to reach
// the end of the longest tournament.
struct TournamentOptions {
    TournamentCompetition level = TournamentCompetition::DEPARTEMENTAL;
    std::optional<std::string> place;
    std::optional<int> rounds;
};

// Read in both directions: the option parser turns a name into its level, and LevelName searches
// for the name of a level.
const std::map<std::string, TournamentCompetition> LEVELS = {
    {"departemental", TournamentCompetition::DEPARTEMENTAL},
    {"regional", TournamentCompetition::REGIONAL},
    {"national", TournamentCompetition::NATIONAL},
    {"international", TournamentCompetition::INTERNATIONAL},
};

// The returned pointer belongs to a key of the constant map, so it stays valid for as long as the
// program's statics do.
const char* LevelName(TournamentCompetition level) {
    for (const auto& [name, value] : LEVELS)
        if (value == level) return name.c_str();
    return "?";
}

// The place of a departmental or regional tournament: the one asked for, or one drawn from
// the places data. Absent (after a message) when the identifier names no place.
std::optional<std::string> ChoosePlace(const TournamentOptions& options, AppContext& context) {
    // These two levels have no place. The empty string is a valid answer here, unlike the absent
    // value, which StartTournament takes as a failure.
    if (options.level == TournamentCompetition::NATIONAL ||
        options.level == TournamentCompetition::INTERNATIONAL) {
        if (options.place) fmt::print(stderr, "zenarch-sim tournament: --place is ignored for this level\n");
        return std::string();
    }
    const bool departmental = options.level == TournamentCompetition::DEPARTEMENTAL;
    if (options.place) {
        const bool known = departmental ? Departement::getById(*options.place) != nullptr
                                        : FranceRegion::getById(*options.place) != nullptr;
        if (known) return options.place;
        fmt::print(stderr, "zenarch-sim tournament: no {} with the identifier '{}'\n",
                   departmental ? "département" : "region", *options.place);
        return std::nullopt;
    }
    const int count = departmental ? static_cast<int>(Departement::List().size())
                                   : static_cast<int>(FranceRegion::List().size());
    // With an empty list there would be no element for the draw below to index, so it ends here.
    if (count == 0) {
        fmt::print(stderr, "zenarch-sim tournament: the places data is missing\n");
        return std::nullopt;
    }
    const auto pick = static_cast<std::size_t>(context.Random().Range(0, count));
    return departmental ? Departement::List()[pick].Id : FranceRegion::List()[pick].Id;
}

// A tool's profile may be new: it needs a name to be stored among the entrants, and the
// entry fee. Both are written to the data folder like the game would.
void PrepareProfile(TournamentCompetition level) {
    KovoPlayer& profile = KovoPlayer::Current();
    if (profile.Name.empty()) {
        profile.Name = SIM_PLAYER_NAME;
        KovoPlayer::Save();
    }
    const int cost = TokensData::GetTournamentAccessCost(level);
    // A negative count is taken as zero, so the gift is never larger than the fee. With a balance
    // of 3 and a fee of 10, 7 tokens are added; with 10 or more, none.
    const int balance = std::max(KovoPlayer::TokensCount(), 0);
    if (balance < cost) {
        fmt::print("{} tokens given for the entry fee of {}\n", cost - balance, cost);
        KovoPlayer::AddTokens(cost - balance);
    }
}

// The place is settled before anything is changed, so a wrong identifier leaves the profile and
// the stored record as they were. The profile is topped up before Register takes the fee, and the
// place is set after StartNew has formed the record but before Register writes it.
bool StartTournament(const TournamentOptions& options, AppContext& context) {
    const std::optional<std::string> place = ChoosePlace(options, context);
    if (!place) return false;
    PrepareProfile(options.level);
    TournamentProgress::StartNew(options.level);
    TournoiManagerScript::Instance().SetTournamentPlaceId(*place);
    if (TournamentProgress::Register() != TournamentProgress::Registration::Registered) {
        fmt::print(stderr, "zenarch-sim tournament: the entry fee could not be paid\n");
        return false;
    }
    fmt::print(
        "New {} tournament{}: {} entrants at {} tables, entry fee {} tokens\n", LevelName(options.level),
        place->empty() ? "" : " at place " + *place, TournoiGameData::Current().RegisteredPlayers.size(),
        TournoiManagerScript::Instance().TableCount, TokensData::GetTournamentAccessCost(options.level));
    return true;
}

std::string Marked(const TournoiMirloPlayer& entrant) {
    return entrant.IsHumanPlayer ? entrant.Name() + " (you)" : entrant.Name();
}

void PlayRound(GameManagerScript& table) {
    TournoiManagerScript& manager = TournoiManagerScript::Instance();
    fmt::print("Round {} of {}\n", manager.CurrentRound() + 1, manager.TotalRounds());
    // Tables that already have a score for this round are left alone, so a resumed round keeps
    // their points; the loop below prints those tables together with the newly simulated ones.
    TournamentProgress::SimulateUnplayedTables(table);
    for (int t = 0; t < manager.TableCount; ++t) {
        const std::vector<TournoiMirloPlayer> players = manager.GetTablePlayers(t);
        const std::vector<float> points = manager.GetTableRoundScores(t);
        fmt::print("  table {:>2}:", t + 1);
        for (std::size_t s = 0; s < players.size(); ++s)
            fmt::print("{} {} {}", s == 0 ? "" : ",", Marked(players[s]), points[s]);
        fmt::print("\n");
    }
}

void PrintStandings() {
    fmt::print("Standings\n");
    // Each row is made of texts: position, name, points and a flag that is "1" for the human
    // player.
    for (const auto& row : TournoiManagerScript::Instance().GetTournamentScores())
        fmt::print("  {:>3}. {:<20} {:>4}{}\n", row[0], row[1], row[2], row[3] == "1" ? "  (you)" : "");
}

void PrintFinalResult(const TournamentProgress::FinalResult& result) {
    // `humanRank` counts from 0, so 1 is added for display, while the trophy class below prints it
    // as it is: rank 0 shows as "rank 1" and "class 0 (gold)".
    fmt::print("Final result: rank {}; podium: {}, {}, {}\n", result.humanRank + 1, result.podiumNames[0],
               result.podiumNames[1], result.podiumNames[2]);
    if (result.humanRank < 3)
        fmt::print("Trophy: class {} ({}), {}; prize: {} tokens\n", result.humanRank,
                   result.humanRank == 0   ? "gold"
                   : result.humanRank == 1 ? "silver"
                                           : "bronze",
                   result.trophyAdded ? "added to the profile" : "already held", result.prize);
    else
        fmt::print("Trophy: none; prize: none\n");
    // Complete has already entered this tournament's position in the profile, so the figure
    // printed takes it into account.
    fmt::print("Best result at this level: {}\n",
               KovoPlayer::Current().BestCompetitionResults[static_cast<std::size_t>(result.competition)]);
}

// The result is the exit code: 0 when the rounds were played, 1 when the context could not be made
// or a round could not be stored, and 2 when a new tournament could not be started.
int RunTournament(const TournamentOptions& options, const AppOptions& shared) {
    const std::unique_ptr<AppContext> made = MakeSimContext(shared, std::cerr);
    if (!made) return 1;
    AppContext& context = *made;
    TournoiGameData::Load();
    if (const auto damage = DamageNotice::Current().TakeMessage()) fmt::print(stderr, "{}\n", *damage);
    // There are three cases. An unfinished record is continued, and --level and --place are then
    // not looked at. A finished record that was not completed yet is neither continued nor
    // replaced, because Complete still has to give its awards. With neither, a new tournament is
    // started.
    if (TournoiGameData::SaveExists()) {
        TournamentProgress::Continue();
        const TournoiGameData& record = TournoiGameData::Current();
        fmt::print("Continuing the stored {} tournament at round {} of {}\n",
                   LevelName(record.TournamentType), record.CurrentRoundIndex + 1, record.TotalRounds());
    } else if (!TournoiGameData::FinishedSaveExists() && !StartTournament(options, context)) {
        return 2;
    }
    RuleSettings::Load(false);
    GameManagerScript& table = context.Get<GameManagerScript>();
    TournoiManagerScript& manager = TournoiManagerScript::Instance();
    const int rounds = options.rounds.value_or(MAX_ROUNDS);
    // The limit counts the rounds of this run, not of the tournament: --rounds 2 plays at most two
    // more rounds from the stored one, and fewer when the tournament ends first.
    for (int k = 0; k < rounds && manager.CurrentRound() < manager.TotalRounds(); ++k) {
        PlayRound(table);
        // A failure to store ends the run before the standings are printed and before any award is
        // given.
        if (!manager.NextRound()) {
            fmt::print(stderr, "zenarch-sim tournament: the tournament could not be stored\n");
            return 1;
        }
        PrintStandings();
    }
    // Complete gives nothing back while rounds remain, so this one call also tells a finished
    // tournament from one that is only paused.
    if (const auto result = TournamentProgress::Complete())
        PrintFinalResult(*result);
    else
        fmt::print("Stored at round {} of {}: run again with the same --data-dir to go on\n",
                   manager.CurrentRound() + 1, manager.TotalRounds());
    return 0;
}

}  // namespace

void AddTournamentCommand(CLI::App& app, const AppOptions& shared, int& exitCode) {
    // The callback runs during parsing, after this function has returned. It therefore shares
    // ownership of the options, while `shared` and `exitCode` are held by reference and must
    // outlive the parsing.
    auto options = std::make_shared<TournamentOptions>();
    CLI::App* command = app.add_subcommand(
        "tournament",
        "Play tournament rounds, every table simulated (yours too), through the stored tournament "
        "record; print each round's tables, points and standings, and at the end rank, trophy and prize");
    command->footer(
        "With --data-dir the tournament and the profile are kept there: run again with the same folder\n"
        "to continue the stored tournament (its level and place are then the stored ones).\n"
        "Example: zenarch-sim tournament --level regional --place 5 --seed 3 --data-dir /tmp/t --rounds 2");
    command->add_option("--level", options->level, "departemental, regional, national or international")
        ->transform(CLI::CheckedTransformer(LEVELS, CLI::ignore_case))
        ->default_str("departemental");
    command->add_option("--place", options->place,
                        "Département number (01 to 976, 2A, 2B) or region number (0 to 21); default: drawn");
    // The upper limit is the same constant that stands in for a missing option, so both ways of
    // asking stay within 1 to 10.
    command->add_option("--rounds", options->rounds, "Tournament rounds to play now (default: to the end)")
        ->check(CLI::Range(1, MAX_ROUNDS));
    command->callback([options, &shared, &exitCode] { exitCode = RunTournament(*options, shared); });
}

}  // namespace zenarch::sim
