// The computer player as a pure function: a view of the table in, the cards to lay out,
// for given draws. Each case states the first draw the procedure is to get (when it draws)
// and the play that draw implies.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/card_text.h"
#include "players/computer_player.h"

namespace zenarch {
namespace {

constexpr RuleFlags EQUAL{true, false, false, false};
constexpr RuleFlags FINISH2{true, true, false, false};
constexpr RuleFlags REVOLUTION{true, false, true, false};
constexpr RuleFlags FINISH2_JUMP{true, true, false, true};
constexpr RuleFlags JUMP{true, false, false, true};

constexpr int NO_DRAW = -1;

struct ChoiceCase {
    const char* name;
    RuleFlags rules;
    const char* hand;
    const char* pli = "";  // the plays on the trick, "/" between two; empty to lead
    int draw = NO_DRAW;    // the first draw, R(drawRange), the procedure gets
    int drawRange = 0;
    const char* expected = "pass";
    int played = 0;           // cards on the played pile (queens, kings, jacks, tens... first)
    int notFinished = 4;      // seats still holding cards
    int nextHand = 13;        // cards of the seat after this one
    bool revolution = false;  // the order in force
    bool afterEmptyPli = false;
};

// The played pile of `count` cards of values no hand of these cases holds in numbers.
CardList PlayedPile(int count) {
    static constexpr int values[] = {Card::DAME, Card::ROI,  Card::VALET, Card::DIX,
                                     Card::HUIT, Card::SEPT, Card::SIX};
    CardList pile;
    for (int i = 0; i < count; ++i) pile.Add(Card::Make(static_cast<Card::COLOR>(i % 4), values[i / 4]));
    return pile;
}

// The cards each play must have: those of the last play.
int AskedCount(const std::string& pli) {
    const std::size_t slash = pli.rfind('/');
    return CardsFromText(slash == std::string::npos ? pli : pli.substr(slash + 1)).Count();
}

std::string WithoutSlashes(std::string text) {
    std::replace(text.begin(), text.end(), '/', ' ');
    return text;
}

// A source whose first draw of R(range) is `draw`.
RandomSource SourceDrawingFirst(int draw, int range) {
    for (std::uint64_t seed = 0;; ++seed)
        if (draw == NO_DRAW || RandomSource(seed).Range(0, range) == draw) return RandomSource(seed);
}

std::string Choose(const ChoiceCase& c) {
    CardOrderState order;
    order.SetRevolution(c.revolution);
    CardList hand = CardsFromText(c.hand);
    std::vector<CardRef> sorted(hand.begin(), hand.end());
    std::stable_sort(sorted.begin(), sorted.end(), [&order](const CardRef& a, const CardRef& b) {
        return order.RankOf(a->CardValue()) < order.RankOf(b->CardValue());
    });
    hand = CardList(std::move(sorted));
    const CardList pliCards = CardsFromText(WithoutSlashes(c.pli));
    CardList played = PlayedPile(c.played);
    played.AddRange(pliCards);
    const ComputerView view{hand,
                            TrickRules::PliView{pliCards, AskedCount(c.pli)},
                            order,
                            c.rules,
                            TrickRules::CountByRank(played, order),
                            played.Count(),
                            4,
                            c.notFinished,
                            c.nextHand,
                            c.afterEmptyPli};
    RandomSource random = SourceDrawingFirst(c.draw, c.drawRange);
    const CardList chosen = ComputerPlayer::ChooseCards(view, random, nullptr);
    return chosen.IsEmpty() ? "pass" : TextOf(chosen);
}

class ComputerChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ComputerChoice, LaysTheCardsTheProcedureGivesForTheDraw) {
    EXPECT_EQ(Choose(GetParam()), GetParam().expected);
}

// Leading a trick.
INSTANTIATE_TEST_SUITE_P(
    Leading, ComputerChoice,
    ::testing::Values(
        ChoiceCase{"TwoValuesLeftUnderTheFinishingRuleLeadTheTwo", FINISH2, "5C 2C", "", NO_DRAW, 0, "2C"},
        ChoiceCase{"WithoutTheFinishingRuleTheWeakestLoneCard", EQUAL, "5C 2C", "", NO_DRAW, 0, "5C"},
        ChoiceCase{"AgainstOneOpponentTheCardBeforeTheTwo", EQUAL, "4C 9C 2C", "", 0, 4, "9C", 0, 2},
        ChoiceCase{"AgainstOneOpponentOnceInFourTheWeakest", EQUAL, "4C 9C 2C", "", 2, 4, "4C", 0, 2},
        ChoiceCase{"AgainstOneOpponentTheStrongestCard", EQUAL, "4C 9C 13C", "", 1, 4, "13C", 0, 2},
        ChoiceCase{"AgainstOneOpponentTheTwoOfTwoCards", EQUAL, "4C 2C", "", 3, 4, "2C", 0, 2},
        ChoiceCase{"OnlyAPairOfTwosLeadsTheWeakestLoneCard", EQUAL, "5C 9C 2C 2T", "", NO_DRAW, 0, "5C"},
        ChoiceCase{"PairOfTwosBesideFourKingsFindsNoLoneCard", REVOLUTION, "13C 13T 13Q 13P 2C 2T"},
        ChoiceCase{"MostlySmallCardsLeadARevolution", REVOLUTION, "3C 4C 5C 6C 6T 6Q 6P", "", NO_DRAW, 0,
                   "6C 6T 6Q 6P"},
        ChoiceCase{"TheWeakestOfSeveralTriples", EQUAL, "5C 5T 5Q 9C 9T 9Q 11C", "", NO_DRAW, 0, "5C 5T 5Q"},
        ChoiceCase{"AStrongTripleOnceInFive", EQUAL, "4C 11C 11T 11Q 12C 13C 1C", "", 1, 5, "11C 11T 11Q"},
        ChoiceCase{"AStrongTripleKeptForLater", EQUAL, "4C 11C 11T 11Q 12C 13C 1C", "", 3, 5, "4C"},
        ChoiceCase{"ABeatablePairOnceInFive", EQUAL, "3C 4C 5C 6C 9C 9T", "", 1, 5, "9C 9T"},
        ChoiceCase{"ABeatablePairUsuallyASmallCard", EQUAL, "3C 4C 5C 6C 9C 9T", "", 4, 5, "3C"}),
    [](const auto& info) { return std::string(info.param.name); });

// Following a trick.
INSTANTIATE_TEST_SUITE_P(
    Following, ComputerChoice,
    ::testing::Values(
        ChoiceCase{"KeepsItsTwoTwosSevenTimesInEight", EQUAL, "2C 2T 5C 9C 11C", "8C 8T", 0, 8},
        ChoiceCase{"PlaysItsTwoTwosOnceInEight", EQUAL, "2C 2T 5C 9C 11C", "8C 8T", 1, 8, "2C 2T"},
        ChoiceCase{"EarlyBreaksNoGroupWhileHoldingATwo", EQUAL, "9C 9T 9P 2C 2T", "8C"},
        ChoiceCase{"LatePlaysTheFirstPlayableValue", EQUAL, "9C 9T 9P 2C 2T", "8C", NO_DRAW, 0, "9C", 26},
        ChoiceCase{"LateStillKeepsTwosBeyondABigTrick", EQUAL, "2C 2T 2Q 2P 5C 6C", "9C 9T 9Q", NO_DRAW, 0,
                   "pass", 26},
        ChoiceCase{"TimeToPlayTheTwosFollowsWithThem", FINISH2, "9C 2C 2T", "8C 8T", NO_DRAW, 0, "2C 2T"},
        ChoiceCase{"TimeToPlayTooFewTwosPasses", FINISH2, "9C 2C", "8C 8T"},
        ChoiceCase{"TimeToPlayATwoOnAMatchablePairMatchesIt", FINISH2_JUMP, "7P 2C", "7C / 7T", NO_DRAW, 0,
                   "7P", 0, 4, 3},
        ChoiceCase{"ReRevolutionTheStrongestFourTheTrickAllows", REVOLUTION,
                   "3C 3T 3Q 3P 11C 11T 11Q 11P 4C 5C", "9C 9T 9Q 9P", NO_DRAW, 0, "3C 3T 3Q 3P", 0, 4, 13,
                   true},
        ChoiceCase{"SkipRuleMatchesWhenTheNextSeatHoldsFewer", JUMP, "5C 9C 12C", "4C", NO_DRAW, 0, "5C", 0,
                   4, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// After a trick that ended with no card laid, a lead that would pass lays the weakest value
// held instead; every other choice stays as it was.
INSTANTIATE_TEST_SUITE_P(
    AfterAnEmptyTrick, ComputerChoice,
    ::testing::Values(
        ChoiceCase{"NoLoneCardBesideFourKingsLaysTheKings", REVOLUTION, "13C 13T 13Q 13P 2C 2T", "", NO_DRAW,
                   0, "13C 13T 13Q 13P", 0, 4, 13, false, true},
        ChoiceCase{"OnlyGroupsOfFourLaysTheWeakestGroup", REVOLUTION, "8C 8T 8Q 8P 9C 9T 9Q 9P", "", NO_DRAW,
                   0, "8C 8T 8Q 8P", 0, 3, 13, false, true},
        ChoiceCase{"UnderTheRevolutionTheWeakestIsTheStrongestFace", REVOLUTION, "8C 8T 8Q 8P 9C 9T 9Q 9P",
                   "", NO_DRAW, 0, "9C 9T 9Q 9P", 0, 3, 13, true, true},
        ChoiceCase{"OnlyGroupsOfFourWithoutTheEmptyTrickPasses", REVOLUTION, "8C 8T 8Q 8P 9C 9T 9Q 9P", "",
                   NO_DRAW, 0, "pass", 0, 3, 13, false, false},
        ChoiceCase{"ALeadThatLaysIsUnchanged", EQUAL, "5C 2C", "", NO_DRAW, 0, "5C", 0, 4, 13, false, true},
        ChoiceCase{"AFollowerThatPassesStillPasses", EQUAL, "9C 9T 9P 2C 2T", "8C", NO_DRAW, 0, "pass", 0, 4,
                   13, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ComputerChoiceQueries, LowCardCountFollowsThePlayerCount) {
    for (const auto& [players, low] :
         std::vector<std::pair<int, int>>{{3, 5}, {4, 4}, {5, 3}, {6, 2}, {7, 2}})
        EXPECT_EQ(ComputerPlayer::LowCardCount(players), low) << players << " players";
}

}  // namespace
}  // namespace zenarch
