/*
 * Checks the two halves of ExchangeRules: who swaps how many cards with whom, worked out from the
 * finishing place and the table size, and which cards a hand gives up. Places count from 0 for the
 * first to finish. Hands and gifts are written as text and go through CardsFromText and TextOf, so
 * the order of the cards in a gift is checked as well as the choice.
 */
#include "core/exchange_rules.h"

#include <gtest/gtest.h>

#include "core/card_text.h"
#include "core/core_test_fixture.h"

namespace zenarch {
namespace {

// Both vectors need one entry for each player. A partner of -1 goes with a gift of 0: that place
// takes no part in the exchange.
struct RolesCase {
    int players;
    std::vector<int> gifts;     // by finishing place
    std::vector<int> partners;  // by finishing place
};

class ExchangeRoles : public ::testing::TestWithParam<RolesCase> {};

TEST_P(ExchangeRoles, PairTheEndsOfTheFinishingOrder) {
    const RolesCase& c = GetParam();
    for (int place = 0; place < c.players; ++place) {
        EXPECT_EQ(ExchangeRules::GiftCount(place, c.players), c.gifts[static_cast<std::size_t>(place)])
            << c.players << " players, place " << place;
        EXPECT_EQ(ExchangeRules::PartnerPlace(place, c.players), c.partners[static_cast<std::size_t>(place)])
            << c.players << " players, place " << place;
        const int partner = c.partners[static_cast<std::size_t>(place)];
        // The -1 of a place without a partner is not a place and must not be looked up.
        if (partner >= 0) {
            EXPECT_EQ(ExchangeRules::GiftCount(partner, c.players),
                      ExchangeRules::GiftCount(place, c.players))
                << "both sides of a swap give as many cards";
        }
    }
    EXPECT_FALSE(ExchangeRules::GiftIsForced(0, c.players));
    EXPECT_TRUE(ExchangeRules::GiftIsForced(c.players - 1, c.players));
}

// Partners' places add up to players - 1. With five players, 0 and 4 swap two cards, 1 and 3 swap
// one, and 2 sits out. With three, only the two-card swap is left.
INSTANTIATE_TEST_SUITE_P(Players, ExchangeRoles,
                         ::testing::Values(RolesCase{3, {2, 0, 2}, {2, -1, 0}},
                                           RolesCase{4, {2, 1, 1, 2}, {3, 2, 1, 0}},
                                           RolesCase{5, {2, 1, 0, 1, 2}, {4, 3, -1, 1, 0}},
                                           RolesCase{6, {2, 1, 0, 0, 1, 2}, {5, 4, -1, -1, 1, 0}},
                                           RolesCase{7, {2, 1, 0, 0, 0, 1, 2}, {6, 5, -1, -1, -1, 1, 0}}));

TEST(ExchangeRoles, OnlyTheBottomPlacesGiveForcedCards) {
    EXPECT_TRUE(ExchangeRules::GiftIsForced(2, 4));
    EXPECT_FALSE(ExchangeRules::GiftIsForced(1, 4));
    EXPECT_FALSE(ExchangeRules::GiftIsForced(1, 3));  // the SECRETAIRE of three gives nothing
    // Place 5 of 7 is the partner of place 1 and owes one card, so being forced is not limited to
    // the last place.
    EXPECT_TRUE(ExchangeRules::GiftIsForced(5, 7));
    EXPECT_FALSE(ExchangeRules::GiftIsForced(3, 7));
}

class ExchangeChoice : public CoreTest {};

// The count is an upper limit: a hand of one card asked for two gives just that one.
struct WorstCase {
    const char* hand;
    int count;
    const char* gift;
};

// CoreTest is already a gtest Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class WorstCards : public CoreTest, public ::testing::WithParamInterface<WorstCase> {};

TEST_P(WorstCards, GiveLoneCardsFirstThenBreakTheWeakestGroups) {
    EXPECT_EQ(TextOf(ExchangeRules::WorstCardsByGroupSize(CardsFromText(GetParam().hand), GetParam().count)),
              GetParam().gift)
        << GetParam().hand;
}

// In the first hand 4C is the only lone card, so the second gift breaks the weakest pair and takes
// 6C. In "4C 5T 6C 6T 2C" the lone 2C stays because two weaker lone cards suffice. A pair goes
// before a weaker or stronger trio, and within a group the cards leave in hand order.
INSTANTIATE_TEST_SUITE_P(Hands, WorstCards,
                         ::testing::Values(WorstCase{"4C 6C 6T 9C 9T 9P 11C 11T 13C 13T", 2,
                                                     "4C 6C"},  // one lone card, then a pair
                                           WorstCase{"4C 5T 6C 6T 2C", 2, "4C 5T"},
                                           WorstCase{"4C 5T 6C 6T 2C", 1, "4C"},
                                           WorstCase{"6C 6T 7C 7T 7Q 2C 2T", 2, "6C 6T"},
                                           WorstCase{"7C 7T 7Q 8C 8T 8Q 8P", 2, "7C 7T"},
                                           WorstCase{"8C 8T 8Q 8P", 2, "8C 8T"}, WorstCase{"8C", 2, "8C"}));

// In the normal order this hand ranks 0, 6, 10, 11, 12, so the gift starts from its far end: the
// two, then the ace.
TEST_F(ExchangeChoice, BestCardsAreTheStrongestStrongestFirst) {
    const CardList hand = CardsFromText("3C 9C 13T 1P 2C");
    EXPECT_EQ(TextOf(ExchangeRules::BestCards(hand, 2)), "2C 1P");
    EXPECT_EQ(TextOf(ExchangeRules::BestCards(hand, 1)), "2C");
    EXPECT_EQ(TextOf(ExchangeRules::BestCards(CardsFromText("3C"), 2)), "3C");
}

}  // namespace
}  // namespace zenarch
