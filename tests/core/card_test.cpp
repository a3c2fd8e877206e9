/*
 * Checks single cards: their rank, byte form, equality, display colour and log text. A rank is
 * worked out from the CardOrderState passed to the query, so the tests flip that state through
 * SetRevolution and ask the same card again. The byte form packs a card as value * 8 + colour, and
 * both decoding paths, Card::FromByte and the Card constructor, must agree with ByteValue. Deck
 * serves here as a source of 52 real cards.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/card.h"
#include "core/card_order.h"
#include "core/core_test_fixture.h"
#include "core/deck.h"
#include "platform/app_context.h"

namespace zenarch {
namespace {

using C = Card::COLOR;

class CardTest : public CoreTest {};

struct RankCase {
    Card::VALUE value;
    int normalRank;
    int revolutionRank;
};

// Listed from weakest to strongest in the normal order. The two ranks of a row add up to 12, as 9
// and 3 do for DAME; NEUF has 6 in both, so that row alone cannot reveal a missed flip.
constexpr RankCase RANK_CASES[] = {
    {Card::TROIS, 0, 12}, {Card::QUATRE, 1, 11}, {Card::CINQ, 2, 10}, {Card::SIX, 3, 9},   {Card::SEPT, 4, 8},
    {Card::HUIT, 5, 7},   {Card::NEUF, 6, 6},    {Card::DIX, 7, 5},   {Card::VALET, 8, 4}, {Card::DAME, 9, 3},
    {Card::ROI, 10, 2},   {Card::AS, 11, 1},     {Card::DEUX, 12, 0},
};

TEST_F(CardTest, RanksFollowTheRevolutionAtEveryQuery) {
    // The cards are made before the flag changes: no rank may be remembered.
    for (const RankCase& c : RANK_CASES) {
        const CardRef card = MakeCard(c.value, C::PIC);
        SetRevolution(false);
        EXPECT_EQ(card->Rank(order), c.normalRank) << c.value;
        SetRevolution(true);
        EXPECT_EQ(card->Rank(order), c.revolutionRank) << c.value;
        // The static lookup has to agree with the card's own answer under the same flag.
        EXPECT_EQ(Card::RankForValue(c.value, order), c.revolutionRank) << c.value;
        // Going back matters: a rank fixed during the revolution would pass the checks above and
        // fail here.
        SetRevolution(false);
        EXPECT_EQ(card->Rank(order), c.normalRank) << c.value;
        EXPECT_EQ(Card::RankForValue(c.value, order), c.normalRank) << c.value;
    }
}

TEST_F(CardTest, BestAndWorstValuesSwapUnderTheRevolution) {
    EXPECT_EQ(Card::BestCardValue(order), Card::DEUX);
    EXPECT_EQ(Card::WorstCard(order), Card::TROIS);
    // Compares addresses, so the call has to return a reference to the shared table and not a copy
    // with the same contents.
    EXPECT_EQ(&Card::CurrentCardOrder(order), &Card::DefaultCardOrder);
    SetRevolution(true);
    EXPECT_EQ(Card::BestCardValue(order), Card::TROIS);
    EXPECT_EQ(Card::WorstCard(order), Card::DEUX);
    EXPECT_EQ(&Card::CurrentCardOrder(order), &Card::RevolutionCardOrder);
}

TEST_F(CardTest, RevolutionOrderIsTheExactReverse) {
    // Pairs index i with 12 - i, so 0 meets 12 and the middle index 6 meets itself.
    for (int i = 0; i < Card::ORDER_LENGTH; ++i)
        EXPECT_EQ(Card::RevolutionCardOrder[static_cast<std::size_t>(i)],
                  Card::DefaultCardOrder[static_cast<std::size_t>(Card::ORDER_LENGTH - 1 - i)]);
}

TEST_F(CardTest, ValueForRankInvertsRankForValueInBothOrders) {
    for (bool revolution : {false, true}) {
        SetRevolution(revolution);
        // The trip starts from a rank because the way back is not unique: values outside the order
        // also rank 0, so starting from such a value would not return to it.
        for (int rank = 0; rank < Card::ORDER_LENGTH; ++rank)
            EXPECT_EQ(Card::RankForValue(Card::ValueForRank(rank, order), order), rank) << revolution;
    }
}

TEST_F(CardTest, ValuesOutsideTheOrderRankAsTheWeakest) {
    for (bool revolution : {false, true}) {
        SetRevolution(revolution);
        // The joker ties with whichever value is weakest at the time, TROIS normally and DEUX
        // under the revolution. Rank 0 alone therefore does not prove that a card belongs to the
        // order.
        EXPECT_EQ(Card::RankForValue(Card::JOKER, order), 0);
        EXPECT_EQ(Card::RankForValue(Card::JOKER, order), Card::RankForValue(Card::WorstCard(order), order));
        // Dividing the top byte 255 by 8 gives 31.
        EXPECT_EQ(Card::RankForValue(31, order), 0);  // the largest value a byte can carry
        EXPECT_EQ(Card::RankForValue(-1, order), 0);
        EXPECT_EQ(MakeCard(static_cast<Card::VALUE>(Card::JOKER), C::JOKER)->Rank(order), 0);
    }
}

TEST_F(CardTest, ValueForRankOutsideTheOrderIsNoValue) {
    EXPECT_EQ(Card::ValueForRank(-1, order), Card::JOKER);
    // Valid ranks are 0 to 12, so 13 is the first one past the end.
    EXPECT_EQ(Card::ValueForRank(13, order), Card::JOKER);
}

TEST_F(CardTest, ByteFormOfTheListedCards) {
    struct Case {
        Card::VALUE value;
        C color;
        std::uint8_t byte;
    };
    // Worked examples: DEUX of PIC is 2 * 8 + 3 = 19, or 0x13, and ROI of CARREAU is 13 * 8 + 2 =
    // 106, or 0x6A. The joker has value 0, so its byte is just its colour number, 4.
    const Case cases[] = {
        {Card::AS, C::COEUR, 0x08},    {Card::DEUX, C::PIC, 0x13},
        {Card::DIX, C::TREFLE, 0x51},  {Card::DAME, C::PIC, 0x63},
        {Card::ROI, C::CARREAU, 0x6A}, {static_cast<Card::VALUE>(Card::JOKER), C::JOKER, 4}};
    for (const Case& c : cases) {
        EXPECT_EQ(MakeCard(c.value, c.color)->ByteValue(), c.byte);
        const CardRef decoded = Card::FromByte(c.byte);
        EXPECT_EQ(decoded->CardValue(), c.value);
        EXPECT_EQ(decoded->CardColor(), c.color);
    }
}

TEST_F(CardTest, EveryDeckCardSurvivesTheByteRoundTrip) {
    AppContext::Active().Get<Deck>().Init(AppContext::Active().Random());
    // Two deck cards with the same byte would collapse into one entry and leave fewer than 52.
    std::set<std::uint8_t> bytes;
    for (const CardRef& card : AppContext::Active().Get<Deck>().Cards()) {
        const Card decoded(card->ByteValue());
        EXPECT_EQ(decoded, *card);
        bytes.insert(card->ByteValue());
    }
    EXPECT_EQ(bytes.size(), 52u);
}

TEST_F(CardTest, EveryByteDecodesToACardThatEncodesBack) {
    // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would not
    // end. Bytes that match no real card must also keep all their bits.
    for (int byte = 0; byte < 256; ++byte) EXPECT_EQ(Card(static_cast<std::uint8_t>(byte)).ByteValue(), byte);
}

TEST_F(CardTest, EqualityGoesByValueAndColourAndHandlesAbsentCards) {
    const CardRef dame = MakeCard(Card::DAME, C::PIC);
    const CardRef twin = MakeCard(Card::DAME, C::PIC);
    const CardRef otherColor = MakeCard(Card::DAME, C::COEUR);
    const CardRef otherValue = MakeCard(Card::ROI, C::PIC);
    EXPECT_TRUE(dame == twin);
    EXPECT_FALSE(dame != twin);
    EXPECT_FALSE(dame.Is(twin));
    EXPECT_TRUE(dame != otherColor);
    EXPECT_TRUE(dame != otherValue);
    // Two absent cards are equal, and an absent one differs from any real card on whichever side
    // it stands, so the operators cannot simply dereference both sides.
    EXPECT_TRUE(CardRef() == CardRef());
    EXPECT_FALSE(CardRef() != nullptr);
    EXPECT_TRUE(dame != CardRef());
    EXPECT_TRUE(CardRef() != dame);
    EXPECT_FALSE(dame == nullptr);
}

TEST_F(CardTest, DisplayColourByColourNumber) {
    // Bytes 0 to 7 all have value 0, which makes the byte the colour number itself.
    EXPECT_EQ(Card::FromByte(0)->Color(), Card::RED);
    EXPECT_EQ(Card::FromByte(1)->Color(), Card::BLACK);
    EXPECT_EQ(Card::FromByte(2)->Color(), Card::RED);
    EXPECT_EQ(Card::FromByte(3)->Color(), Card::BLACK);
    EXPECT_EQ(Card::FromByte(4)->Color(), Card::BLACK);
    for (std::uint8_t color : {5, 6, 7}) EXPECT_EQ(Card::FromByte(color)->Color(), Card::WHITE);
}

TEST_F(CardTest, JokersAndFigures) {
    EXPECT_TRUE(MakeCard(static_cast<Card::VALUE>(Card::JOKER), C::JOKER)->IsJoker());
    EXPECT_FALSE(MakeCard(Card::AS, C::PIC)->IsJoker());
    // The ace is no figure although it ranks above the king: the test goes by card number, 11 to
    // 13, not by rank.
    for (int value = Card::AS; value <= Card::ROI; ++value)
        EXPECT_EQ(Card::Make(C::COEUR, value)->IsFigure(), value >= Card::VALET) << value;
}

TEST_F(CardTest, ShortStringsForTheLog) {
    // The number is the card's value, 12 for DAME, and not its rank, which would be 9.
    EXPECT_EQ(MakeCard(Card::DAME, C::PIC)->ShortCardString(), "12P");
    EXPECT_EQ(MakeCard(Card::AS, C::COEUR)->ShortCardString(), "1C");
    EXPECT_EQ(MakeCard(Card::DIX, C::CARREAU)->ShortCardString(), "10Q");
    EXPECT_EQ(MakeCard(Card::TROIS, C::TREFLE)->ShortCardString(), "3T");
    EXPECT_EQ(Card::FromByte(4)->ShortCardString(), "0J");
    EXPECT_EQ(Card::FromByte(7)->ShortCardString(), "0?");  // a colour outside the model
}

TEST_F(CardTest, EachContextHasItsOwnCardOrder) {
    AppContext other(AppPaths{}, 1);
    // Acts on the fixture's order only. The same card then ranks 12 by one state and 0 by the
    // other, although the other context is never made active.
    SetRevolution(true);
    const CardRef trois = MakeCard(Card::TROIS, C::PIC);
    EXPECT_EQ(trois->Rank(context.Get<CardOrderState>()), 12);
    EXPECT_EQ(trois->Rank(other.Get<CardOrderState>()), 0);
}

}  // namespace
}  // namespace zenarch
