#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "profile/tournament_competition.h"

namespace zenarch {

// A trophy won in a tournament: its class (the 0-based final position that earned it), the
// level, and the place the tournament was held in (empty for national and international).
struct TournamentTrophy {
    enum class CLASS : int { GOLD = 0, SILVER = 1, BRONZE = 2 };
    static constexpr int CLASS_COUNT = 3;

    CLASS Class = CLASS::GOLD;
    TournamentCompetition Competition = TournamentCompetition::DEPARTEMENTAL;
    std::string Id;

    TournamentTrophy() = default;
    TournamentTrophy(CLASS trophyClass, TournamentCompetition competition, std::string id)
        : Class(trophyClass), Competition(competition), Id(std::move(id)) {}

    // "class,competition,id" in decimal; a trophy without a place ends with the second comma.
    std::string ToSaveString() const;
    // Reads a text form: split at "," dropping empty pieces; class, competition, then the
    // place when there is a third piece. Absent when the class or the level is missing, not
    // a number or out of range: stored text may be damaged and must not become a trophy
    // that indexes past the badge tables.
    static std::optional<TournamentTrophy> FromString(std::string_view text);

    bool operator==(const TournamentTrophy&) const = default;
};

}  // namespace zenarch
