#pragma once

#include <array>
#include <vector>

#include "core/fast_round.h"
#include "core/rules.h"
#include "platform/random_source.h"

namespace zenarch {

// A whole game of standard computer players on the compact round: the shuffles, the
// dealer's draw, the deals, the exchanges and every choice draw from `random` exactly as
// the table's simulation mode does, so the same seed gives the same finishing places
// round by round (the agreement tests hold it to that) at a fraction of the cost.
struct FastGameResult {
    // Per round, the place of every seat.
    std::vector<std::array<int, FastRound::MAX_SEATS>> places;
    int firstDealer = 0;
    // Rounds stopped by the step guard rather than ended by their rules.
    int stalledRounds = 0;
};
FastGameResult PlayFastGame(int players, int rounds, const RuleFlags& rules, RandomSource& random);

// The table deck's shuffle, as values by slot in dealing order (52 draws).
std::array<std::int8_t, 52> ShuffledSlots(RandomSource& random);

}  // namespace zenarch
