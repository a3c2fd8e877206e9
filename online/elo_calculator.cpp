/*
 * Computes new ratings by adding a coefficient times the gap between the actual score and the
 * expected one to the old rating. An old rating passes through Rated first, so 0 is read as 1000
 * before the coefficient is chosen. The variants differ in how they combine several opponents and
 * in how they return to whole numbers. The table variant is built on the single-opponent one, pair
 * by pair.
 */
#include "online/elo_calculator.h"

#include <algorithm>
#include <cmath>

namespace zenarch {

// The number of games is tested before the rating, and both bounds are inclusive: 30 games give 40
// at any rating, while 31 games give 20 at 2400 and 10 at 2401.
int EloCalculator::Coefficient(int ratedElo, int totalMatchPlayed) {
    if (totalMatchPlayed <= 30) return COEF_BEGINNER;
    if (ratedElo <= 2400) return COEF_INTERMEDIATE;
    return COEF_EXPERT;
}

// Only a lead is capped: a player far below his opponent keeps the whole difference.
float EloCalculator::ExpectedScore(int ratedElo, int opponentElo) {
    // A lead of 400 or of 800 gives 1 / (1 + 0.1), about 0.91, but a deficit of 800 gives 1 / (1 +
    // 100), about 0.01.
    const float difference = std::min(static_cast<float>(ratedElo - opponentElo), 400.0f);
    return 1.0f / (1.0f + std::pow(10.0f, -difference / 400.0f));
}

int EloCalculator::GetNewElo(int oldElo, int opponentElo, MatchResult result, int totalMatchPlayed) {
    const int old = Rated(oldElo);
    const auto k = static_cast<float>(Coefficient(old, totalMatchPlayed));
    // The cast drops the fraction: a beginner at 1000 who loses to 1400 gets 1000 - 3.64 = 996.36,
    // stored as 996.
    return static_cast<int>(k * (Factor(result) - ExpectedScore(old, opponentElo)) + static_cast<float>(old));
}

int EloCalculator::GetNewElo(int oldElo, std::span<const int> opponentsElo, MatchResult result,
                             int totalMatchPlayed) {
    const int old = Rated(oldElo);
    const auto k = static_cast<float>(Coefficient(old, totalMatchPlayed));
    const float own = std::pow(10.0f, static_cast<float>(old) / 400.0f);
    float field = own;
    // The expected score is the player's share of the summed strengths. Against three opponents
    // equal to him it is 1/4, so a beginner at 1000 who wins gets 40 * 0.75 and ends at 1030.
    for (int opponent : opponentsElo) field += std::pow(10.0f, static_cast<float>(opponent) / 400.0f);
    return static_cast<int>(k * (Factor(result) - own / field) + static_cast<float>(old));
}

int EloCalculator::GetNewElo2(int oldElo, std::span<const int> opponentsElo, MatchResult result,
                              int totalMatchPlayed) {
    const int old = Rated(oldElo);
    const auto k = static_cast<float>(Coefficient(old, totalMatchPlayed));
    float change = 0.0f;
    // The changes are summed as floats and rounded once at the end, so small fractions from
    // several opponents are not lost one by one.
    for (int opponent : opponentsElo) change += k * (Factor(result) - ExpectedScore(old, opponent));
    // The default rounding mode rounds half to even.
    return static_cast<int>(std::nearbyint(change + static_cast<float>(old)));
}

std::vector<int> EloCalculator::GetNewElo(std::span<const int> oldElos, std::span<const int> winnersIndex,
                                          std::span<const int> matchCounts) {
    const auto isWinner = [&](std::size_t player) {
        return std::find(winnersIndex.begin(), winnersIndex.end(), static_cast<int>(player)) !=
               winnersIndex.end();
    };
    std::vector<int> newElos;
    for (std::size_t i = 0; i < oldElos.size(); ++i) {
        const int old = Rated(oldElos[i]);
        // A player without an entry in matchCounts counts as having played no game and gets the
        // beginner's coefficient.
        const int played = i < matchCounts.size() ? matchCounts[i] : 0;
        int rating = old;
        for (std::size_t j = 0; j < oldElos.size(); ++j) {
            if (j == i) continue;
            const bool wins = isWinner(i);
            const bool loses = isWinner(j);
            const MatchResult result =
                wins == loses ? MatchResult::Tie : (wins ? MatchResult::Win : MatchResult::Lose);
            // Each pair adds only its change from the old rating, so the order of the players does
            // not matter. With three beginners at 1000 and player 0 the winner, he gains 20 twice
            // and reaches 1040, while each other player loses 20, ties once and ends at 980.
            rating += GetNewElo(old, Rated(oldElos[j]), result, played) - old;
        }
        newElos.push_back(rating);
    }
    return newElos;
}

}  // namespace zenarch
