#pragma once

#include <array>

#include "core/fast_round.h"

namespace zenarch {

// The card exchange on counts (the normal order: no revolution is in force during one).
namespace FastRoundExchange {

// The standard computer's gift: the weakest lone cards, then cards of the weakest pairs…
FastRound::Counts WorstByGroupSize(const FastRound::Counts& hand, int count);
// The `count` strongest cards.
FastRound::Counts Best(const FastRound::Counts& hand, int count);

// Every pair of the table swaps as the table makes them swap: each top seat gives its
// chosen cards (`chosenBy`'s `chosen` for that seat, the standard gift for the others), each
// bottom seat its best; all gifts leave before any arrives. `places` maps seat → place in
// the previous round.
void Apply(FastRound& round, const std::array<int, FastRound::MAX_SEATS>& places, int chosenBy = -1,
           const FastRound::Counts& chosen = {});

}  // namespace FastRoundExchange
}  // namespace zenarch
