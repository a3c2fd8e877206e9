// The computer player's choice of cards, branch by branch. Where the procedure draws a
// random number, each case replays many seeds: the source is reseeded just before the
// choice, and the expected play follows from the first number that seed gives.
#include <gtest/gtest.h>

#include <functional>

#include "core/deck.h"
#include "game/table_harness.h"
#include "platform/app_context.h"
#include "platform/random_source.h"

namespace zenarch {
namespace {

constexpr RuleFlags EQUAL{true, false, false, false};
constexpr RuleFlags FINISH2{true, true, false, false};
constexpr RuleFlags REVOLUTION{true, false, true, false};
constexpr RuleFlags FINISH2_JUMP{true, true, false, true};
constexpr RuleFlags JUMP{true, false, false, true};

// The first draw of R(n) after seeding with `seed`.
int FirstDraw(std::uint64_t seed, int n) { return RandomSource(seed).Range(0, n); }

struct Situation {
    RuleFlags rules;
    std::vector<std::string> hands;  // game index order
    int leader;
    std::map<int, std::vector<std::string>> scripts;  // the plays before the decision
    int played = 0;                                   // cards put on the played pile first
};

class ComputerPlayer : public TableHarness {
protected:
    // The first choice of game index `seat` in `situation`, the source reseeded with `seed`.
    std::string Decide(const Situation& situation, int seat, std::uint64_t seed = 1) {
        Configure(4, 5, situation.rules);
        Start();
        SetHands(situation.hands, situation.leader);
        for (const auto& [g, plays] : situation.scripts) Script(g, plays);
        FillPlayedPile(situation.played);
        bool seeded = false;
        beforeComputerChoice = [&](GorlakPlayerScript& chooser) {
            if (chooser.GameIndex() == seat && !seeded) context.Random().Seed(seed), seeded = true;
        };
        if (!RunUntil([&] { return !decisions[seat].empty(); }, 60.0)) return "no decision";
        return decisions[seat].front();
    }
    // Cards of ranks no hand of these tests holds in numbers (queens and kings first).
    static void FillPlayedPile(int count) {
        static constexpr int values[] = {Card::DAME, Card::ROI,  Card::VALET, Card::DIX,
                                         Card::HUIT, Card::SEPT, Card::SIX};
        for (int i = 0; i < count; ++i)
            AppContext::Active().Get<Deck>().PlayedCards().Add(
                Card::Make(static_cast<Card::COLOR>(i % 4), values[i / 4]));
    }
    // Runs `situation` once per seed and compares with the play the seed's first draw implies.
    void ForSeeds(const Situation& situation, int seat, int n,
                  const std::function<std::string(int draw)>& expected) {
        for (std::uint64_t seed = 0; seed < 24; ++seed) {
            ComputerPlayer fresh;
            EXPECT_EQ(fresh.Decide(situation, seat, seed), expected(FirstDraw(seed, n))) << "seed " << seed;
        }
    }
    void TestBody() override {}
};

// ---- Leading ----

TEST_F(ComputerPlayer, LeadsItsTwoFirstWhenTwoValuesAreLeftUnderTheFinishingRule) {
    EXPECT_EQ(Decide({FINISH2, {"5C 2C", "6C 7C", "8C 9C", "10C 11C"}, 0, {}}, 0), "2C");
}

TEST_F(ComputerPlayer, WithoutTheFinishingRuleLeadsItsWeakestLoneCard) {
    EXPECT_EQ(Decide({EQUAL, {"5C 2C", "6C 7C", "8C 9C", "10C 11C"}, 0, {}}, 0), "5C");
}

TEST_F(ComputerPlayer, LeadingWithoutGroupsAgainstOneOpponentPlaysHighThreeTimesInFour) {
    ForSeeds({EQUAL, {"4C 9C 2C", "", "", "6C 7C"}, 0, {}}, 0, 4,
             [](int draw) { return draw == 2 ? "4C" : "9C"; });  // the card before the 2
    ForSeeds({EQUAL, {"4C 9C 13C", "", "", "6C 7C"}, 0, {}}, 0, 4,
             [](int draw) { return draw == 2 ? "4C" : "13C"; });
    ForSeeds({EQUAL, {"4C 2C", "", "", "6C 7C"}, 0, {}}, 0, 4,
             [](int draw) { return draw == 2 ? "4C" : "2C"; });
}

TEST_F(ComputerPlayer, LeadingWithOnlyAPairOfTwosPlaysTheWeakestLoneCard) {
    EXPECT_EQ(Decide({EQUAL, {"5C 9C 2C 2T", "6C 7C", "8C 9T", "10C 11C"}, 0, {}}, 0), "5C");
}

TEST_F(ComputerPlayer, LeadingAPairOfTwosBesideStrongFourOfAKindFindsNoLoneCardAndPasses) {
    EXPECT_EQ(Decide({REVOLUTION, {"13C 13T 13Q 13P 2C 2T", "6C 7C", "8C 9T", "10C 11C"}, 0, {}}, 0), "pass");
}

TEST_F(ComputerPlayer, LeadsARevolutionWhenMostOfItsCardsAreSmall) {
    EXPECT_EQ(Decide({REVOLUTION, {"3C 4C 5C 6C 6T 6Q 6P", "7C 8C", "8T 9T", "10C 11C"}, 0, {}}, 0),
              "6C 6T 6Q 6P");
}

TEST_F(ComputerPlayer, LeadsTheWeakestOfSeveralTriples) {
    EXPECT_EQ(Decide({EQUAL, {"5C 5T 5Q 9C 9T 9Q 11C", "7C 8C", "8T 9P", "10C 11T"}, 0, {}}, 0), "5C 5T 5Q");
}

TEST_F(ComputerPlayer, KeepsAStrongTripleForLaterFourTimesInFive) {
    ForSeeds({EQUAL, {"4C 11C 11T 11Q 12C 13C 1C", "7C 8C", "8T 9P", "10C 11P"}, 0, {}}, 0, 5,
             [](int draw) { return draw == 1 ? "11C 11T 11Q" : "4C"; });
}

TEST_F(ComputerPlayer, WithABeatablePairAndManySmallCardsUsuallyLeadsASmallCard) {
    ForSeeds({EQUAL, {"3C 4C 5C 6C 9C 9T", "7C 8C", "8T 9P", "10C 11P"}, 0, {}}, 0, 5,
             [](int draw) { return draw == 1 ? "9C 9T" : "3C"; });
}

// ---- Following ----

TEST_F(ComputerPlayer, OnAPairItKeepsItsTwoTwosSevenTimesInEightEarlyInTheRound) {
    ForSeeds({EQUAL, {"2C 2T 5C 9C 11C", "6C 7C", "10C 10T", "8C 8T 12C"}, 3, {{3, {"8C 8T"}}}}, 0, 8,
             [](int draw) { return draw == 1 ? "2C 2T" : "pass"; });
}

TEST_F(ComputerPlayer, EarlyInTheRoundItBreaksNoGroupWhileItHoldsATwo) {
    EXPECT_EQ(Decide({EQUAL, {"9C 9T 9P 2C 2T", "6C 7C", "10C 10T", "8C 8T 12C"}, 3, {{3, {"8C"}}}}, 0),
              "pass");
}

TEST_F(ComputerPlayer, LateInTheRoundItPlaysTheFirstPlayableValue) {
    EXPECT_EQ(Decide({EQUAL, {"9C 9T 9P 2C 2T", "6C 7C", "10C 10T", "8C 8T 12C"}, 3, {{3, {"8C"}}}, 26}, 0),
              "9C");
}

TEST_F(ComputerPlayer, LateInTheRoundItStillKeepsTwosItHoldsBeyondABigTrick) {
    EXPECT_EQ(
        Decide({EQUAL, {"2C 2T 2Q 2P 5C 6C", "6T 7C", "10C 10T", "9C 9T 9Q 12C"}, 3, {{3, {"9C 9T 9Q"}}}, 26},
               0),
        "pass");
}

TEST_F(ComputerPlayer, TimeToPlayItsTwosItFollowsWithThem) {
    EXPECT_EQ(Decide({FINISH2, {"9C 2C 2T", "6C 7C", "10C 10T", "8C 8T 12C"}, 3, {{3, {"8C 8T"}}}}, 0),
              "2C 2T");
}

TEST_F(ComputerPlayer, TimeToPlayItsTwosWithTooFewOfThemItPasses) {
    EXPECT_EQ(Decide({FINISH2, {"9C 2C", "6C 7C", "10C 10T", "8C 8T 12C"}, 3, {{3, {"8C 8T"}}}}, 0), "pass");
}

// The mended step: on a pair that only its own value may match, the 2 is not a legal play;
// the seat goes on and matches the pair.
TEST_F(ComputerPlayer, TimeToPlayItsTwoOnAMatchablePairItMatchesThePairInstead) {
    const std::string play = Decide(
        {FINISH2_JUMP, {"7P 2C", "6C 9C 10C", "7C 12C 13C", "7T 11C 1C"}, 2, {{2, {"7C"}}, {3, {"7T"}}}}, 0);
    EXPECT_EQ(play, "7P");
}

// The mended step: the four of a kind laid on four of a kind is one the trick allows. Here
// the four 9s start a revolution, so the 3s are the strongest group and the jacks too weak.
TEST_F(ComputerPlayer, ReRevolutionLaysTheStrongestGroupOfFourTheTrickAllows) {
    EXPECT_EQ(Decide({REVOLUTION,
                      {"3C 3T 3Q 3P 11C 11T 11Q 11P 4C 5C", "6C 7C", "10C 10T", "9C 9T 9Q 9P 12C"},
                      3,
                      {{3, {"9C 9T 9Q 9P"}}}},
                     0),
              "3C 3T 3Q 3P");
}

TEST_F(ComputerPlayer, UnderTheSkipRuleItMatchesASingleCardWhenTheNextSeatHoldsFewerCards) {
    EXPECT_EQ(Decide({JUMP, {"5C 9C 12C", "6C", "10C 10T", "4C 8T 12P"}, 3, {{3, {"4C"}}}}, 0), "5C");
}

// ---- The queries ----

TEST_F(ComputerPlayer, QueriesReadTheHandAndThePlayedCards) {
    Configure(4, 5, EQUAL);
    Start();
    SetHands({"4C 6C 6T 9C 9T 9P 2C", "", "", ""}, 0);
    GorlakPlayerScript& seat = table.PlayerOfGameIndex(0);
    ASSERT_EQ(seat.GetCardGroups(2).size(), 1u);
    EXPECT_EQ(TextOf(seat.GetCardGroups(2)[0]), "6C 6T");
    EXPECT_EQ(TextOf(seat.GetCardGroups(3)[0]), "9C 9T 9P");
    EXPECT_TRUE(seat.GetCardGroups(4).empty());
    EXPECT_EQ(TextOf(seat.GetSmallCardNotGrouped()), "4C");
    EXPECT_EQ(TextOf(seat.GetCardsForValue(Card::NEUF, 2)), "9C 9T");
    EXPECT_TRUE(seat.GetCardsForValue(Card::SIX, 3).IsEmpty());
    EXPECT_EQ(seat.SmallCardsCount(), 3);
    EXPECT_FALSE(seat.IsTimeToPlayBest());
    EXPECT_TRUE(seat.DoIHaveCardsToWinSomePli());
    // Nothing is stronger than a 2; three aces are out, none played.
    EXPECT_FALSE(seat.IsBetterCardsStillInGameExceptMine(Card::DEUX));
    EXPECT_TRUE(seat.IsBetterCardsStillInGameExceptMine(Card::AS));
    EXPECT_TRUE(seat.IsEnoughBetterCardsStillInGameExceptMine(Card::ROI, 3));  // four aces elsewhere
    for (int i = 0; i < 4; ++i)
        AppContext::Active().Get<Deck>().PlayedCards().Add(Card::Make(static_cast<Card::COLOR>(i), Card::AS));
    for (int i = 1; i < 4; ++i)
        AppContext::Active().Get<Deck>().PlayedCards().Add(
            Card::Make(static_cast<Card::COLOR>(i), Card::DEUX));
    EXPECT_FALSE(seat.IsBetterCardsStillInGameExceptMine(Card::AS)) << "the only 2 left is mine";
    EXPECT_FALSE(seat.IsEnoughBetterCardsStillInGameExceptMine(Card::ROI, 0));
}

TEST_F(ComputerPlayer, LowCardCountFollowsThePlayerCount) {
    for (const auto& [players, low] :
         std::vector<std::pair<int, int>>{{3, 5}, {4, 4}, {5, 3}, {6, 2}, {7, 2}}) {
        AppContext::Active().Get<GameConfiguration>().Setup(players, 5, AppContext::Active().Log());
        EXPECT_EQ(table.SeatObject(0).LowCardCount(), low) << players << " players";
    }
}

}  // namespace
}  // namespace zenarch
