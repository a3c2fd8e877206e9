#include "core/deck.h"

namespace zenarch {

void Deck::Init(RandomSource& random) {
    m_cards = CardList();
    m_playedCards = CardList();
    for (int color = 0; color < 4; ++color)
        for (std::int32_t value = Card::AS; value <= Card::ROI; ++value)
            m_cards.Add(Card::Make(static_cast<Card::COLOR>(color), value));
    Shuffle(random);
}

// Draws the cards one by one from what is left, each index uniform over the remaining
// cards, so every order is equally likely. Only a full deck is ever shuffled, which makes
// this exactly TOTAL_CARDS draws; a list of another size is shuffled whole rather than
// losing or over-reading cards.
void Deck::Shuffle(RandomSource& random) {
    CardList source = std::move(m_cards);
    m_cards = CardList();
    while (!source.IsEmpty()) {
        const int index = random.Range(0, source.Count());
        m_cards.Add(source[index]);
        source.RemoveAt(index);
    }
}

}  // namespace zenarch
