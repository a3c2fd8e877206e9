#include "core/deck.h"

#include <memory>

#include "platform/app_context.h"

namespace zenarch {

Deck& Deck::Instance() { return AppContext::Active().Get<Deck>(); }

void Deck::Init() {
    auto deck = std::make_unique<Deck>();
    for (int color = 0; color < 4; ++color)
        for (std::int32_t value = Card::AS; value <= Card::ROI; ++value)
            deck->m_cards.Add(Card::Make(static_cast<Card::COLOR>(color), value));
    AppContext::Active().Replace<Deck>(std::move(deck));
    Shuffle();
}

// Draws the cards one by one from what is left, each index uniform over the remaining
// cards, so every order is equally likely. Only a full deck is ever shuffled, which makes
// this exactly TOTAL_CARDS draws; a list of another size is shuffled whole rather than
// losing or over-reading cards.
void Deck::Shuffle() {
    Deck& deck = Instance();
    CardList source = std::move(deck.m_cards);
    deck.m_cards = CardList();
    RandomSource& random = AppContext::Active().Random();
    while (!source.IsEmpty()) {
        const int index = random.Range(0, source.Count());
        deck.m_cards.Add(source[index]);
        source.RemoveAt(index);
    }
}

}  // namespace zenarch
