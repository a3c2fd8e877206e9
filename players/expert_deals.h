#pragma once

#include "core/fast_round.h"
#include "platform/random_source.h"
#include "players/round_knowledge.h"

namespace zenarch {

// Deals the cards `viewer` cannot see (neither in its hand nor laid) to the other seats,
// each keeping its hand size, the rest to the cards left out of the deal, so that the deal
// agrees with what the viewer knows: the gifts it made that are still held, the values a
// seat was skipped on, the cap on a seat that gave it its best cards. `round` is the
// viewer's picture of the table (the other hands' contents are ignored); the sampled
// hands are written into `deal`, a copy of it. Returns false when no deal met every
// constraint within a few tries; `deal` then still has every hand at its size.
bool SampleDeal(const FastRound& round, int viewer, const RoundKnowledge::View& knowledge,
                RandomSource& random, FastRound& deal);

}  // namespace zenarch
