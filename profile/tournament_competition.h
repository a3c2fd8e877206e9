#pragma once

namespace zenarch {

// The four tournament levels, stored by value in the profile (best results, trophies) and
// in the tournament record. The tournament controller names this type
// `TournoiManagerScript::COMPETITION`; it lives on its own so that the profile and the
// trophy record can use it without pulling in the tournament controller.
enum class TournamentCompetition : int {
    DEPARTEMENTAL = 0,
    REGIONAL = 1,
    NATIONAL = 2,
    INTERNATIONAL = 3,
};

inline constexpr int TOURNAMENT_COMPETITION_COUNT = 4;

constexpr bool IsCompetitionValue(int value) { return value >= 0 && value < TOURNAMENT_COMPETITION_COUNT; }

}  // namespace zenarch
