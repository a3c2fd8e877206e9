#pragma once

#include <cstdint>
#include <vector>

#include "core/card_list.h"

namespace zenarch {

// The deck of the current round: the undealt cards (dealing takes from the front) and the
// pile of every card played this round. One per app context; Init replaces it.
class Deck {
public:
    static constexpr int TOTAL_CARDS = 52;

    // The current deck; an empty one until the first Init.
    static Deck& Instance();
    // Builds the 52 cards in suit-then-value order, makes them the current deck and
    // shuffles them. The previous deck, its remainder and its pile are dropped.
    static void Init();
    static void Shuffle();

    // Read and write: online clients replace the undealt list by the master's deck.
    static CardList& Cards() { return Instance().m_cards; }
    static CardList& PlayedCards() { return Instance().m_playedCards; }
    // The undealt cards, one ByteValue each: the deck image the master sends.
    static std::vector<std::uint8_t> GetBytes() { return Cards().GetBytes(); }

private:
    CardList m_cards;
    CardList m_playedCards;
};

}  // namespace zenarch
