#pragma once

#include <array>
#include <span>
#include <string>

#include "profile/tournament_trophy.h"
#include "tournament/tournoi_manager_script.h"

namespace zenarch {

class GameManagerScript;

// The steps of a tournament from its choice to its completion, as the menus and the
// command-line tool take them.
namespace TournamentProgress {

// The levels offered in French, and in any other language.
std::span<const TournamentCompetition> LevelList(bool isFrench);
// Open when first of its list, or when the level before it was finished 1st to 3rd.
bool IsLevelOpen(std::span<const TournamentCompetition> list, std::size_t position,
                 const std::array<std::int32_t, 4>& bestResults);

// A new tournament of `type`: any saved table game is dropped, the record cleared and formed
// again, and the next table is a tournament one.
void StartNew(TournamentCompetition type);

enum class Registration { Registered, NotEnoughTokens };
// Takes the entry cost and stores the record. Both reach the disc in the same flush, so a
// crash never takes the fee without the tournament, nor stores it unpaid.
Registration Register();

// Continues the stored tournament, as stored.
void Continue();

// Plays every table of the current round not scored yet as a simulated game at `table`
// (the human's table too): what a tool or a prepared screen needs instead of a real game.
void SimulateUnplayedTables(GameManagerScript& table);

// What the final result screen shows, taken before the record is cleared.
struct FinalResult {
    std::array<std::string, 3> podiumNames;
    int humanRank = 0;  // 0-based
    TournamentCompetition competition = TournamentCompetition::DEPARTEMENTAL;
    std::string placeId;
    int prize = 0;  // tokens credited, 0 from the 4th place on
    bool trophyAdded = false;
};
// The completion of a finished tournament: the record is cleared first, then the trophy,
// the best result and the prize are given, so a restart at any point never gives them
// twice. Absent when there is no finished tournament.
std::optional<FinalResult> Complete();

}  // namespace TournamentProgress

}  // namespace zenarch
