#pragma once

#include <cstdint>

#include "core/card_list.h"
#include "core/fast_round.h"

namespace zenarch {

// Between the table's cards and the compact round's counts.
namespace FastRoundCards {

// The slot of a value: its position in the normal card order (0 for the 3, 12 for the 2).
int SlotOfValue(std::int32_t value);
std::int32_t ValueOfSlot(int slot);
// How many cards of each value `cards` holds, by slot.
FastRound::Counts CountsBySlot(const CardList& cards);
// The cards of `hand` (sorted by rank) that `move` lays, picked as the move says; empty for
// a pass or when the hand lacks them.
CardList CardsForMove(const CardList& hand, FastMove move);
// The move that lays `cards` (all of one value), or a pass for none.
FastMove MoveOf(const CardList& cards);

}  // namespace FastRoundCards
}  // namespace zenarch
