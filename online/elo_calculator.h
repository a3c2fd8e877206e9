#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace zenarch {

// Ratings of the Elo family for ranked games. Nothing stores a rating yet: these are the
// calculations a ranked flow would use. A rating of 0 stands for a player never rated and
// counts as DEFAULT_ELO; the coefficient falls as a player has played more and rates higher.
class EloCalculator {
public:
    static constexpr int DEFAULT_ELO = 1000;
    static constexpr int COEF_BEGINNER = 40;
    static constexpr int COEF_INTERMEDIATE = 20;
    static constexpr int COEF_EXPERT = 10;

    enum class MatchResult : std::int32_t { Win = 0, Lose = 1, Tie = 2 };
    static constexpr std::array<float, 3> MatchResultFactor = {1.0f, 0.0f, 0.5f};

    // After one game against one opponent; a lead of more than 400 counts as 400.
    static int GetNewElo(int oldElo, int opponentElo, MatchResult result, int totalMatchPlayed);
    // After one game against several opponents taken as one field.
    static int GetNewElo(int oldElo, std::span<const int> opponentsElo, MatchResult result,
                         int totalMatchPlayed);
    // After one game against several opponents taken one by one, rounded half to even.
    static int GetNewElo2(int oldElo, std::span<const int> opponentsElo, MatchResult result,
                          int totalMatchPlayed);
    // Every player of one table: each pair of players is a win, a loss or a tie by whether
    // one, the other or both (or neither) are among the winners, all from the old ratings.
    static std::vector<int> GetNewElo(std::span<const int> oldElos, std::span<const int> winnersIndex,
                                      std::span<const int> matchCounts);

private:
    static int Rated(int elo) { return elo == 0 ? DEFAULT_ELO : elo; }
    static int Coefficient(int ratedElo, int totalMatchPlayed);
    static float Factor(MatchResult result) { return MatchResultFactor[static_cast<std::size_t>(result)]; }
    static float ExpectedScore(int ratedElo, int opponentElo);
};

}  // namespace zenarch
