/*
 * Checks the trick rules as functions of a hand, a trick and rule flags, with cards written as
 * short texts and results compared as texts. Case tables cover which cards may be played, whether
 * a chosen play is legal and whether a trick goes on; single tests cover the skip, the choice by
 * rank, finishing places and sorting. The tests on the CoreTest fixture share its card order,
 * which SetRevolution changes, so the revolution has to be set before a rule is asked.
 */
#include "core/trick_rules.h"

#include <gtest/gtest.h>

#include "core/card_text.h"
#include "core/core_test_fixture.h"

namespace zenarch {
namespace {

// The first flag lets an equal value follow, the last turns on the skip after two equal single
// cards; the two between stay off in all three sets.
constexpr RuleFlags EQUAL{true, false, false, false};
constexpr RuleFlags STRICT{false, false, false, false};
constexpr RuleFlags EQUAL_JUMP{true, false, false, true};

// The count is the number of cards in each play of the trick, 0 while it is empty. The trick's
// text alone cannot tell: "7C 7T" is two single plays with count 1 but one pair with count 2.
struct PlayableCase {
    const char* name;
    const char* hand;
    const char* pli;
    int count;
    bool alreadyJumped;
    bool revolution;
    RuleFlags rules;
    // An empty text means that no card fits. The order counts too, so the right cards in another
    // order fail.
    const char* playable;
};

class PlayableCards : public CoreTest, public ::testing::WithParamInterface<PlayableCase> {};

TEST_P(PlayableCards, FollowTheTrickRules) {
    const PlayableCase& c = GetParam();
    SetRevolution(c.revolution);
    const CardList pli = CardsFromText(c.pli);
    const TrickRules::PliView view{pli, c.count, c.alreadyJumped};
    EXPECT_EQ(TextOf(TrickRules::PlayableCards(CardsFromText(c.hand), view, c.rules, order)), c.playable)
        << c.name;
}

// The result lists candidates, not one play: on a pair of 8s all three 9s are offered although two
// are asked, while 10C, stronger but held once, is left out.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayableCards,
    ::testing::Values(
        PlayableCase{"an empty trick takes any card", "3C 7T 7P 2C", "", 0, false, false, STRICT,
                     "3C 7T 7P 2C"},
        PlayableCase{"equal plays let a 7 go on a 7", "5C 7C 8C", "7T", 1, false, false, EQUAL, "7C 8C"},
        PlayableCase{"without equal plays only stronger", "5C 7C 8C", "7T", 1, false, false, STRICT, "8C"},
        PlayableCase{"a pair trick offers every card of a rank held twice or more", "9C 9T 9P 10C 13C 13T",
                     "8C 8T", 2, false, false, EQUAL, "9C 9T 9P 13C 13T"},
        PlayableCase{"nothing beats a 2 without equal plays", "1C 2C", "2T", 1, false, false, STRICT, ""},
        PlayableCase{"under revolution the 3 is the strongest and the 2 the weakest", "2C 4C 6C 3C", "5C", 1,
                     false, true, STRICT, "4C 3C"},
        PlayableCase{"a pair on top under the skip rule may only be matched", "7P 9C 2C", "7C 7T", 1, false,
                     false, EQUAL_JUMP, "7P"},
        PlayableCase{"once the skip is used, any stronger card again", "7P 9C", "7C 7T", 1, true, false,
                     EQUAL_JUMP, "7P 9C"},
        PlayableCase{"a seat without the value sees the stronger cards (it is skipped anyway)", "9C 2C",
                     "7C 7T", 1, false, false, EQUAL_JUMP, "9C 2C"},
        PlayableCase{"two pairs of one value are no skip: the skip counts single cards", "7P 7Q 9C 9T",
                     "7C 7T", 2, false, false, EQUAL_JUMP, "7P 7Q 9C 9T"},
        PlayableCase{"four of a kind follow four of a kind", "5C 5T 5Q 5P 6C 6T 6Q 6P", "4C 4T 4Q 4P", 4,
                     false, false, STRICT, "5C 5T 5Q 5P 6C 6T 6Q 6P"}));

class TrickRulesTest : public CoreTest {};

TEST_F(TrickRulesTest, JumpContextNeedsTheRuleTwoEqualSingleCardsAndAnUnusedSkip) {
    const CardList pair = CardsFromText("7C 7T");
    const CardList differ = CardsFromText("7C 8T");
    const CardList single = CardsFromText("7C");
    // The next four refusals each change one thing in this accepted case: the rule is off, the
    // skip is used up, the values differ, or only one card lies there.
    EXPECT_TRUE(TrickRules::IsJumpContext({pair, 1, false}, EQUAL_JUMP));
    EXPECT_FALSE(TrickRules::IsJumpContext({pair, 1, false}, EQUAL));
    EXPECT_FALSE(TrickRules::IsJumpContext({pair, 1, true}, EQUAL_JUMP));
    EXPECT_FALSE(TrickRules::IsJumpContext({differ, 1, false}, EQUAL_JUMP));
    EXPECT_FALSE(TrickRules::IsJumpContext({single, 1, false}, EQUAL_JUMP));
    EXPECT_FALSE(TrickRules::IsJumpContext({CardsFromText("7C 7T 7Q 7P"), 2, false}, EQUAL_JUMP));
    // A 4 lies under the two 7s, so the skip must be judged from the last two cards, not from the
    // whole trick.
    const CardList later = CardsFromText("4C 7C 7T");
    EXPECT_TRUE(TrickRules::IsJumped(CardsFromText("9C 2P"), {later, 1, false}, EQUAL_JUMP, order));
    EXPECT_FALSE(TrickRules::IsJumped(CardsFromText("7P 2P"), {later, 1, false}, EQUAL_JUMP, order));
}

TEST_F(TrickRulesTest, HandCardsForRankCountsNegativeRanksAsTheWeakest) {
    const CardList hand = CardsFromText("3C 3T 9C 2C 2T");
    // The count is an inclusive minimum in spite of the name: with 2, the pairs of 3s and 2s stay
    // and the lone 9C drops out.
    EXPECT_EQ(TextOf(TrickRules::HandCardsForRankWithMoreThan(hand, -5, 2, order)), "3C 3T 2C 2T");
    // The 3 has rank 0, so asking from rank 1 leaves both 3s out.
    EXPECT_EQ(TextOf(TrickRules::HandCardsForRankWithMoreThan(hand, 1, 1, order)), "9C 2C 2T");
    // The strongest value has rank 12, so rank 13 finds nothing and gives an empty list.
    EXPECT_EQ(TextOf(TrickRules::HandCardsForRankWithMoreThan(hand, 13, 1, order)), "");
}

struct LegalCase {
    const char* name;
    const char* hand;
    const char* pli;
    int count;
    const char* play;
    bool legal;
};

class LegalPlays : public CoreTest, public ::testing::WithParamInterface<LegalCase> {};

TEST_P(LegalPlays, AreTheOnesTheTrickAllows) {
    const LegalCase& c = GetParam();
    const CardList pli = CardsFromText(c.pli);
    EXPECT_EQ(TrickRules::IsLegalPlay(CardsFromText(c.hand), CardsFromText(c.play), {pli, c.count, false},
                                      EQUAL, order),
              c.legal)
        << c.name;
}

// A play must pass on several counts at once: 9C on a pair of 8s is strong enough but one card
// short, and 9C twice has the right value and count but is held once. An empty play is refused, so
// a pass has to be told apart before this check.
INSTANTIATE_TEST_SUITE_P(
    Cases, LegalPlays,
    ::testing::Values(LegalCase{"a lead of three of a kind", "9C 9T 9P 2C", "", 0, "9C 9T 9P", true},
                      LegalCase{"a lead of two values", "9C 10T", "", 0, "9C 10T", false},
                      LegalCase{"two of three 9s on a pair of 8s", "9C 9T 9P", "8C 8T", 2, "9T 9P", true},
                      LegalCase{"one card on a pair", "9C 9T", "8C 8T", 2, "9C", false},
                      LegalCase{"a weaker card", "5C 9T", "8C", 1, "5C", false},
                      LegalCase{"an equal card", "8T", "8C", 1, "8T", true},
                      LegalCase{"a card not held", "9C", "8C", 1, "10C", false},
                      LegalCase{"the same card twice", "9C 9T", "8C 8T", 2, "9C 9C", false},
                      LegalCase{"nothing", "9C", "8C", 1, "", false}));

struct OutcomeCase {
    const char* name;
    TrickRules::TurnOutcome outcome;
    bool goesOn;
};

class PliEnd : public ::testing::TestWithParam<OutcomeCase> {};

TEST_P(PliEnd, ComesWithTheBestValueEverybodyOutOrOneSeatLeft) {
    EXPECT_EQ(TrickRules::PliGoesOn(GetParam().outcome), GetParam().goesOn) << GetParam().name;
}

// The numbers are passes, empty hands and seats. 2 + 2 covers 4 seats and closes the trick, 1 + 2
// out of 5 does not. When the turn is back at the last player, 3 passes out of 4 are enough, since
// he does not pass on his own cards.
INSTANTIATE_TEST_SUITE_P(
    Cases, PliEnd,
    ::testing::Values(
        OutcomeCase{"a card on the trick, nobody out", {false, false, 0, 0, 4, false}, true},
        OutcomeCase{"the best value closes at once", {true, false, 0, 0, 4, false}, false},
        OutcomeCase{"an empty trick never closes on its best value", {true, true, 1, 0, 4, false}, true},
        OutcomeCase{"all the others passed: back to the last player", {false, false, 3, 0, 4, true}, false},
        OutcomeCase{"two passed, the turn comes back early", {false, false, 1, 1, 4, true}, true},
        OutcomeCase{"passes and empty hands cover the table", {false, false, 2, 2, 4, false}, false},
        OutcomeCase{"one seat left with cards", {false, false, 0, 3, 4, false}, false},
        OutcomeCase{"a passed seat and two out of five", {false, false, 1, 2, 5, false}, true}));

TEST(TakeFinishingPlace, FillsFromTheTopAndFromTheBottomAsAsked) {
    // Indexed by seat, with -1 for a seat that has no place yet; the size gives the number of
    // places.
    std::vector<std::int32_t> ranks(5, -1);
    EXPECT_EQ(TrickRules::TakeFinishingPlace(ranks, 3, false), 0);
    EXPECT_EQ(TrickRules::TakeFinishingPlace(ranks, 1, true), 4);
    EXPECT_EQ(TrickRules::TakeFinishingPlace(ranks, 0, true), 3);  // bottom places fill upward
    EXPECT_EQ(TrickRules::TakeFinishingPlace(ranks, 4, false), 1);
    EXPECT_EQ(TrickRules::TakeFinishingPlace(ranks, 2, false), 2);
    // Read by seat: seat 3 came first with place 0, seat 1 took the bottom place 4, seat 0 the
    // next one up, and seats 4 and 2 filled the middle from the top.
    EXPECT_EQ(ranks, (std::vector<std::int32_t>{3, 4, 2, 0, 1}));
    // With every place taken the call answers -1 rather than overwriting one.
    EXPECT_EQ(TrickRules::TakeFinishingPlace(ranks, 2, false), -1);
}

TEST_F(TrickRulesTest, SortByRankKeepsTheOrderWithinARankAndFollowsTheRevolution) {
    CardList hand = CardsFromText("2C 9T 3P 9C 13Q 3C");
    TrickRules::SortByRank(hand, order);
    EXPECT_EQ(TextOf(hand), "3P 3C 9T 9C 13Q 2C");
    SetRevolution(true);
    TrickRules::SortByRank(hand, order);
    // The ranks turn round but 9T still precedes 9C and 3P still precedes 3C; simply reversing the
    // sorted hand would swap them.
    EXPECT_EQ(TextOf(hand), "2C 13Q 9T 9C 3P 3C");
}

}  // namespace
}  // namespace zenarch
