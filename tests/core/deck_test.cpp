/*
 * Checks how a Deck is filled, shuffled, dealt from and written as bytes. The deck is reached
 * through the active AppContext and shuffled with that context's Random, so the context's seed
 * decides the order of the cards. Tests that need another seed call ShuffledDeckBytes, which works
 * in a context of its own and leaves the fixture's deck alone. Cards() gives the live list, so
 * removing from it or assigning to it changes the deck itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "core/core_test_fixture.h"
#include "core/deck.h"
#include "platform/app_context.h"

namespace zenarch {
namespace {

class DeckTest : public CoreTest {};

// A new context for each call starts its generator from the seed, untouched by earlier draws. The
// scope is declared after the app and so ends before the app is destroyed; the bytes are returned
// by value and outlive both.
std::vector<std::uint8_t> ShuffledDeckBytes(std::uint64_t seed) {
    AppContext app(AppPaths{}, seed);
    AppContext::Scope use(app);
    AppContext::Active().Get<Deck>().Init(AppContext::Active().Random());
    return AppContext::Active().Get<Deck>().GetBytes();
}

TEST_F(DeckTest, InitHoldsEveryCardOnceAndAnEmptyPile) {
    // Puts a card in the pile first, so that finding it empty afterwards shows Init cleared it.
    AppContext::Active().Get<Deck>().PlayedCards().Add(Card::Make(Card::COLOR::PIC, Card::AS));
    AppContext::Active().Get<Deck>().Init(AppContext::Active().Random());
    EXPECT_EQ(AppContext::Active().Get<Deck>().Cards().Count(), Deck::TOTAL_CARDS);
    EXPECT_TRUE(AppContext::Active().Get<Deck>().PlayedCards().IsEmpty());
    // The card count alone would accept duplicates. Only 4 * 13 different faces make 52 entries in
    // the set.
    std::set<std::pair<int, int>> faces;
    for (const CardRef& card : AppContext::Active().Get<Deck>().Cards()) {
        EXPECT_GE(static_cast<int>(card->CardColor()), 0);
        EXPECT_LE(static_cast<int>(card->CardColor()), 3);
        EXPECT_GE(card->CardValue(), Card::AS);
        EXPECT_LE(card->CardValue(), Card::ROI);
        faces.insert({static_cast<int>(card->CardColor()), card->CardValue()});
    }
    EXPECT_EQ(faces.size(), 52u);
}

TEST_F(DeckTest, DeckImageIsTheUndealtCardsInOrder) {
    AppContext::Active().Get<Deck>().Init(AppContext::Active().Random());
    // Taking the first card shifts the others down by one, and the image has to follow: 51 bytes,
    // with no gap for the card taken.
    AppContext::Active().Get<Deck>().Cards().RemoveAt(0);
    const std::vector<std::uint8_t> image = AppContext::Active().Get<Deck>().GetBytes();
    ASSERT_EQ(image.size(), 51u);
    for (int i = 0; i < 51; ++i)
        EXPECT_EQ(image[static_cast<std::size_t>(i)],
                  AppContext::Active().Get<Deck>().Cards()[i]->ByteValue());
}

TEST_F(DeckTest, TheSameSeedReplaysTheSameShuffle) {
    EXPECT_EQ(ShuffledDeckBytes(42), ShuffledDeckBytes(42));
    // Without this, a shuffle that ignored its seed would pass the line above.
    EXPECT_NE(ShuffledDeckBytes(42), ShuffledDeckBytes(43));
}

// Saved games, bug reports and the simulator replay deals from a seed: the draw sequence
// of the shuffle must not change unnoticed.
// Checked against a separate model of the generator and of the draw-and-remove shuffle.
constexpr const char* STABLE_SEED_ONE_PREFIX = "[10C 9P 1C 10T 13Q 7Q 11Q 7P ]";

TEST_F(DeckTest, ShuffleOfSeedOneIsStable) {
    // Any change in how many random numbers Init draws, or in what order, changes these cards even
    // if the shuffle stays fair.
    const std::vector<std::uint8_t> bytes = ShuffledDeckBytes(1);
    const std::vector<std::uint8_t> firstEight(bytes.begin(), bytes.begin() + 8);
    EXPECT_EQ(CardList::FromBytes(firstEight).ToString(), STABLE_SEED_ONE_PREFIX);
}

TEST_F(DeckTest, ShuffleMovesCardsAround) {
    AppContext::Active().Get<Deck>().Init(AppContext::Active().Random());
    CardList ordered;
    for (int color = 0; color < 4; ++color)
        for (int value = Card::AS; value <= Card::ROI; ++value)
            ordered.Add(Card::Make(static_cast<Card::COLOR>(color), value));
    int samePlace = 0;
    for (int i = 0; i < Deck::TOTAL_CARDS; ++i)
        samePlace += AppContext::Active().Get<Deck>().Cards()[i] == ordered[i] ? 1 : 0;
    // A fair shuffle leaves one card in its place on average, 52 times 1/52, so 10 is a generous
    // bound. The fixture's fixed seed keeps the result the same from run to run.
    EXPECT_LT(samePlace, 10);
}

TEST_F(DeckTest, ShufflingAShortListKeepsEveryCard) {
    // Three cards instead of 52: the shuffle has to go by the current length of the list.
    AppContext::Active().Get<Deck>().Cards() =
        CardList{Card::FromByte(8), Card::FromByte(19), Card::FromByte(81)};
    AppContext::Active().Get<Deck>().Shuffle(AppContext::Active().Random());
    std::vector<std::uint8_t> bytes = AppContext::Active().Get<Deck>().GetBytes();
    // Sorting takes the order out of the comparison, leaving only whether a card was lost, added
    // or doubled.
    std::sort(bytes.begin(), bytes.end());
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{8, 19, 81}));
}

TEST_F(DeckTest, CardsInHandsOutliveTheDeckThatDealtThem) {
    AppContext::Active().Get<Deck>().Init(AppContext::Active().Random());
    CardList hand{AppContext::Active().Get<Deck>().Cards()[0]};
    const std::uint8_t byte = hand[0]->ByteValue();
    AppContext::Active().Get<Deck>().Init(AppContext::Active().Random());
    EXPECT_EQ(hand[0]->ByteValue(), byte);
    // Contains goes by identity. The new deck does hold an equal card, but Init must have made it
    // as another object.
    EXPECT_FALSE(AppContext::Active().Get<Deck>().Cards().Contains(hand[0]));
}

TEST_F(DeckTest, AReceivedDeckReplacesTheUndealtCards) {
    // Seed 5 differs from the fixture's 7, so the deck dealt by Init is not expected to match
    // master already.
    const std::vector<std::uint8_t> master = ShuffledDeckBytes(5);
    AppContext::Active().Get<Deck>().Init(AppContext::Active().Random());
    AppContext::Active().Get<Deck>().Cards() = CardList::FromBytes(master);
    EXPECT_EQ(AppContext::Active().Get<Deck>().GetBytes(), master);
}

TEST_F(DeckTest, EachContextHasItsOwnDeck) {
    AppContext::Active().Get<Deck>().Init(AppContext::Active().Random());
    AppContext other(AppPaths{}, 7);
    // Needed for the check below: without the switch, Active() would still give the fixture's
    // context and its full deck.
    AppContext::Scope useOther(other);
    EXPECT_TRUE(AppContext::Active().Get<Deck>().Cards().IsEmpty());
}

}  // namespace
}  // namespace zenarch
