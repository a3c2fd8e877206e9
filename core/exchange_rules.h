#pragma once

#include "core/card_list.h"

namespace zenarch {

// Who gives what in the card exchange before every round but the first, from the places
// of the previous round: the first out gives two cards of his choice to the last out, who
// gives back his two best; with four players or more the second and the second-to-last
// swap one card the same way. Every hand keeps its size.
namespace ExchangeRules {

// How many cards the seat at `place` gives (and receives); 0 when it takes no part.
int GiftCount(int place, int playerCount);
// The bottom places give their best cards; the top places choose.
bool GiftIsForced(int place, int playerCount);
// The place this one swaps with; -1 when it takes no part.
int PartnerPlace(int place, int playerCount);

// The computer's gift: the weakest lone cards first, then cards of the weakest pairs,
// then of triples, then of groups of four, walking the hand (sorted weakest first) once per
// group size and stopping at `count` cards.
CardList WorstCardsByGroupSize(const CardList& hand, int count);
// The `count` strongest cards: the last card of the sorted hand, then the one before…
CardList BestCards(const CardList& hand, int count);

}  // namespace ExchangeRules
}  // namespace zenarch
