#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "core/core_test_fixture.h"
#include "core/deck.h"

namespace zenarch {
namespace {

class DeckTest : public CoreTest {};

std::vector<std::uint8_t> ShuffledDeckBytes(std::uint64_t seed) {
    AppContext app(AppPaths{}, seed);
    AppContext::Scope use(app);
    Deck::Init();
    return Deck::GetBytes();
}

TEST_F(DeckTest, InitHoldsEveryCardOnceAndAnEmptyPile) {
    Deck::PlayedCards().Add(Card::Make(Card::COLOR::PIC, Card::AS));
    Deck::Init();
    EXPECT_EQ(Deck::Cards().Count(), Deck::TOTAL_CARDS);
    EXPECT_TRUE(Deck::PlayedCards().IsEmpty());
    std::set<std::pair<int, int>> faces;
    for (const CardRef& card : Deck::Cards()) {
        EXPECT_GE(static_cast<int>(card->CardColor()), 0);
        EXPECT_LE(static_cast<int>(card->CardColor()), 3);
        EXPECT_GE(card->CardValue(), Card::AS);
        EXPECT_LE(card->CardValue(), Card::ROI);
        faces.insert({static_cast<int>(card->CardColor()), card->CardValue()});
    }
    EXPECT_EQ(faces.size(), 52u);
}

TEST_F(DeckTest, DeckImageIsTheUndealtCardsInOrder) {
    Deck::Init();
    Deck::Cards().RemoveAt(0);
    const std::vector<std::uint8_t> image = Deck::GetBytes();
    ASSERT_EQ(image.size(), 51u);
    for (int i = 0; i < 51; ++i) EXPECT_EQ(image[static_cast<std::size_t>(i)], Deck::Cards()[i]->ByteValue());
}

TEST_F(DeckTest, TheSameSeedReplaysTheSameShuffle) {
    EXPECT_EQ(ShuffledDeckBytes(42), ShuffledDeckBytes(42));
    EXPECT_NE(ShuffledDeckBytes(42), ShuffledDeckBytes(43));
}

// Saved games, bug reports and the simulator replay deals from a seed: the draw sequence
// of the shuffle must not change unnoticed.
// Checked against a separate model of the generator and of the draw-and-remove shuffle.
constexpr const char* STABLE_SEED_ONE_PREFIX = "[10C 9P 1C 10T 13Q 7Q 11Q 7P ]";

TEST_F(DeckTest, ShuffleOfSeedOneIsStable) {
    const std::vector<std::uint8_t> bytes = ShuffledDeckBytes(1);
    const std::vector<std::uint8_t> firstEight(bytes.begin(), bytes.begin() + 8);
    EXPECT_EQ(CardList::FromBytes(firstEight).ToString(), STABLE_SEED_ONE_PREFIX);
}

TEST_F(DeckTest, ShuffleMovesCardsAround) {
    Deck::Init();
    CardList ordered;
    for (int color = 0; color < 4; ++color)
        for (int value = Card::AS; value <= Card::ROI; ++value)
            ordered.Add(Card::Make(static_cast<Card::COLOR>(color), value));
    int samePlace = 0;
    for (int i = 0; i < Deck::TOTAL_CARDS; ++i) samePlace += Deck::Cards()[i] == ordered[i] ? 1 : 0;
    EXPECT_LT(samePlace, 10);
}

TEST_F(DeckTest, ShufflingAShortListKeepsEveryCard) {
    Deck::Cards() = CardList{Card::FromByte(8), Card::FromByte(19), Card::FromByte(81)};
    Deck::Shuffle();
    std::vector<std::uint8_t> bytes = Deck::GetBytes();
    std::sort(bytes.begin(), bytes.end());
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{8, 19, 81}));
}

TEST_F(DeckTest, CardsInHandsOutliveTheDeckThatDealtThem) {
    Deck::Init();
    CardList hand{Deck::Cards()[0]};
    const std::uint8_t byte = hand[0]->ByteValue();
    Deck::Init();
    EXPECT_EQ(hand[0]->ByteValue(), byte);
    EXPECT_FALSE(Deck::Cards().Contains(hand[0]));
}

TEST_F(DeckTest, AReceivedDeckReplacesTheUndealtCards) {
    const std::vector<std::uint8_t> master = ShuffledDeckBytes(5);
    Deck::Init();
    Deck::Cards() = CardList::FromBytes(master);
    EXPECT_EQ(Deck::GetBytes(), master);
}

TEST_F(DeckTest, EachContextHasItsOwnDeck) {
    Deck::Init();
    AppContext other(AppPaths{}, 7);
    AppContext::Scope useOther(other);
    EXPECT_TRUE(Deck::Cards().IsEmpty());
}

}  // namespace
}  // namespace zenarch
