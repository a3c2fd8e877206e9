/*
 * Derives from the finishing places who swaps how many cards, and picks those cards from a hand
 * that must already be sorted weakest first.
 */
#include "core/exchange_rules.h"

#include <algorithm>
#include <array>

namespace zenarch::ExchangeRules {

int GiftCount(int place, int playerCount) {
    if (playerCount < 2 || place < 0 || place >= playerCount) return 0;
    if (place == 0 || place == playerCount - 1) return 2;
    // With three players, place 1 would be its own partner, hence the test for more than three.
    if (playerCount > 3 && (place == 1 || place == playerCount - 2)) return 1;
    return 0;
}

bool GiftIsForced(int place, int playerCount) {
    return GiftCount(place, playerCount) > 0 && place >= playerCount - 2 && place > 1;
}

int PartnerPlace(int place, int playerCount) {
    if (GiftCount(place, playerCount) == 0) return -1;
    return playerCount - 1 - place;
}

CardList WorstCardsByGroupSize(const CardList& hand, int count) {
    std::array<int, 32> valueCounts{};
    for (const CardRef& card : hand) ++valueCounts[static_cast<std::size_t>(card->CardValue() & 31)];
    CardList chosen;
    // A hand of 3 4 4 5 with a count of 3 gives 3, 5, then one 4: lone cards go first, and a pair
    // may be split to reach the count.
    for (int groupSize = 1; groupSize <= 4; ++groupSize) {
        for (const CardRef& card : hand) {
            if (chosen.Count() >= count) return chosen;
            if (valueCounts[static_cast<std::size_t>(card->CardValue() & 31)] == groupSize) chosen.Add(card);
        }
    }
    return chosen;
}

CardList BestCards(const CardList& hand, int count) {
    CardList best;
    for (int i = hand.Count() - 1; i >= 0 && best.Count() < count; --i) best.Add(hand[i]);
    return best;
}

}  // namespace zenarch::ExchangeRules
