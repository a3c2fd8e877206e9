#pragma once

#include <cstdint>
#include <vector>

#include "core/card_list.h"
#include "platform/random_source.h"

namespace zenarch {

// The deck of the current round: the undealt cards (dealing takes from the front) and the
// pile of every card played this round. One per app context (`context.Get<Deck>()`), empty
// until the first Init.
class Deck {
public:
    static constexpr int TOTAL_CARDS = 52;

    // Builds the 52 cards in suit-then-value order and shuffles them with `random`. The
    // previous remainder and pile are dropped.
    void Init(RandomSource& random);
    void Shuffle(RandomSource& random);

    // Read and write: online clients replace the undealt list by the master's deck.
    CardList& Cards() { return m_cards; }
    CardList& PlayedCards() { return m_playedCards; }
    // The undealt cards, one ByteValue each: the deck image the master sends.
    std::vector<std::uint8_t> GetBytes() const { return m_cards.GetBytes(); }

private:
    CardList m_cards;
    CardList m_playedCards;
};

}  // namespace zenarch
