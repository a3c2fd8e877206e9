// The trick rules as the table applies them, turn by turn, on hands set by each test.
#include <gtest/gtest.h>

#include "game/table_harness.h"
#include "platform/app_context.h"

namespace zenarch {
namespace {

using Turns = std::vector<std::string>;

// A test fixes the hands, queues plays per seat, runs to a logged event and compares the log. A
// seat whose script is used up falls to the computer player, so comparisons stop where its choice
// would matter.
class TrickFlow : public TableHarness {
protected:
    // Four seats, every seat played from its script, hands and leader set before the first turn.
    void Begin(RuleFlags rules, const std::vector<std::string>& hands, int leader, int players = 4) {
        // Configure comes first because starting the table loads the stored rules; SetHands comes
        // last because it overwrites the dealt hands.
        Configure(players, 5, rules);
        Start();
        SetHands(hands, leader);
    }
    // Clamped to the recorded count, so a short log fails the comparison instead of running past
    // the end.
    Turns FirstTurns(std::size_t count) {
        const Turns all = TurnEvents();
        return Turns(all.begin(), all.begin() + static_cast<long>(std::min(count, all.size())));
    }
};

constexpr RuleFlags EQUAL{true, false, false, false};

// The 2C is followed directly by trick_end: the other seats are not asked to pass, though they
// still hold cards.
TEST_F(TrickFlow, ASingleTwoClosesTheTrickAtOnceAndItsPlayerLeadsAgain) {
    Begin(EQUAL, {"5C 2C 9C", "6C 7C", "8C 10C", "11C 12C"}, 0);
    Script(0, {"5C", "2C", "9C"});
    Script(1, {"6C"});
    Script(2, {"8C"});
    Script(3, {"11C"});
    ASSERT_TRUE(RunUntilEvent("\"index\":2"));
    EXPECT_EQ(FirstTurns(6), (Turns{Play(0, "5C"), Play(1, "6C"), Play(2, "8C"), Play(3, "11C"),
                                    Play(0, "2C"), TrickEnd(0)}));
    EXPECT_NE(FindEvent("{\"event\":\"trick\",\"round\":1,\"index\":2,\"leader\":0}"), -1);
}

// Four 4s invert the order, so 6C beats 9C and 3T beats 6C. The 3 ends that trick before seat 3's
// turn, so seat 3 needs one scripted pass.
TEST_F(TrickFlow, UnderRevolutionTheThreeClosesTheTrickAndTheTwoIsTheWeakest) {
    Begin({true, false, true, false}, {"4C 4T 4Q 4P 9C 10P", "2C 6C 13C", "3T 8C 10C", "5C 11C 12C"}, 0);
    Script(0, {"4C 4T 4Q 4P", "9C"});
    Script(1, {"pass", "6C"});
    Script(2, {"pass", "3T"});
    Script(3, {"pass"});
    ASSERT_TRUE(RunUntilEvent("\"index\":3"));
    EXPECT_EQ(FirstTurns(10), (Turns{Play(0, "4C 4T 4Q 4P"), Revolution(true), Pass(1), Pass(2), Pass(3),
                                     TrickEnd(0), Play(0, "9C"), Play(1, "6C"), Play(2, "3T"), TrickEnd(2)}));
    // The hands were re-sorted for the new order: the 2 is now the weakest card.
    EXPECT_EQ(TextOf(table.PlayerOfGameIndex(1).Hand), "2C 13C");
    // Recorded before 6C left the hand, so this is the choice from 2C, 6C and 13C against 9C.
    EXPECT_EQ(playableSeen[1].back(), "6C") << "a 6 beats a 9 under revolution, a king or a 2 does not";
}

TEST_F(TrickFlow, ASecondGroupOfFourEndsTheRevolutionAndWithoutTheOptionFourCardsChangeNothing) {
    Begin({true, false, true, false}, {"4C 4T 4Q 4P 9C", "6C 6T 6Q 6P 13C", "3T 8C 10C", "5C 11C 12C"}, 0);
    Script(0, {"4C 4T 4Q 4P"});
    Script(1, {"6C 6T 6Q 6P"});
    // Matches a play by seat 1 but not a pass, whose event has no cards.
    ASSERT_TRUE(RunUntilEvent("\"seat\":1,\"cards\""));
    EXPECT_EQ(FirstTurns(4),
              (Turns{Play(0, "4C 4T 4Q 4P"), Revolution(true), Play(1, "6C 6T 6Q 6P"), Revolution(false)}));
    EXPECT_FALSE(table.IsRevolution());
}

TEST_F(TrickFlow, WithoutTheRevolutionOptionFourCardsKeepTheOrder) {
    Begin(EQUAL, {"4C 4T 4Q 4P 9C", "6C 6T 6Q 6P 13C", "3T 8C 10C", "5C 11C 12C"}, 0);
    Script(0, {"4C 4T 4Q 4P"});
    ASSERT_TRUE(RunUntilEvent("\"seat\":1"));
    // Holds whatever the computer player chose for seat 1, which has no script: neither flag value
    // may appear.
    EXPECT_EQ(FindEvent("revolution"), -1);
    EXPECT_FALSE(table.IsRevolution());
}

// Places count from 0, so Out(0, 3) is last of four although seat 0 empties its hand first.
// Ranks() is indexed by place and gives the seat.
TEST_F(TrickFlow, GoingOutOnTwosUnderTheMatchingRuleTakesTheLastPlaceAndShowsGorlak) {
    Begin({true, true, false, false}, {"2C 2T", "5C 9C", "6C 10C", "7C 11C"}, 0);
    Script(0, {"2C 2T"});
    ASSERT_TRUE(RunUntilEvent("trick_end"));
    EXPECT_EQ(FirstTurns(3), (Turns{Play(0, "2C 2T"), Out(0, 3), TrickEnd(0)}));
    EXPECT_EQ(table.PlayerOfGameIndex(0).StateString(),
              RoundScore::GetTitleLabel(RoundScore::GORLAK, AppContext::Active().Texts()));
    EXPECT_EQ(table.Ranks()[3], 0);
}

// The revolution is logged before the out: with the order inverted the 2 is the weakest card, so
// finishing on it costs nothing.
TEST_F(TrickFlow, GoingOutOnFourTwosWithRevolutionInvertsFirstAndTakesTheFirstPlace) {
    Begin({true, true, true, false}, {"2C 2T 2Q 2P", "5C 9C", "6C 10C", "7C 11C"}, 0);
    Script(0, {"2C 2T 2Q 2P"});
    ASSERT_TRUE(RunUntilEvent("\"out\""));
    EXPECT_EQ(FirstTurns(3), (Turns{Play(0, "2C 2T 2Q 2P"), Revolution(true), Out(0, 0)}));
}

TEST_F(TrickFlow, TheWinnerWhoWentOutDoesNotLeadTheNextSeatWithCardsDoes) {
    Begin(EQUAL, {"2C", "5C 9C", "6C 10C", "7C 11C"}, 0);
    Script(0, {"2C"});
    Script(1, {"9C"});
    ASSERT_TRUE(RunUntilEvent("\"index\":2"));
    const int trick = FindEvent("\"index\":2");
    // The event still names the winner as leader; the play by seat 1 right after it shows that the
    // empty seat gets no pass or skip entry.
    EXPECT_EQ(events[static_cast<std::size_t>(trick)],
              "{\"event\":\"trick\",\"round\":1,\"index\":2,\"leader\":0}");
    EXPECT_EQ(events[static_cast<std::size_t>(trick + 1)], Play(1, "9C"));
}

TEST_F(TrickFlow, WhenThreeOfFourHaveGoneOutTheTrickClosesAndTheLastTakesTheLastPlace) {
    // No script is needed: three seats hold one card each, rising from 5 to 7. Seat 3 takes its
    // place after trick_end without playing.
    Begin(EQUAL, {"5C", "6C", "7C", "3C 4C"}, 0);
    ASSERT_TRUE(RunUntilEvent("round_end"));
    EXPECT_EQ(TurnEvents(), (Turns{Play(0, "5C"), Out(0, 0), Play(1, "6C"), Out(1, 1), Play(2, "7C"),
                                   Out(2, 2), TrickEnd(2), Out(3, 3)}));
    EXPECT_NE(FindEvent("{\"event\":\"round_end\",\"round\":1,\"ranks\":[0,1,2,3]}"), -1);
}

// Seat 1's 13C would beat 8C, so the jump from seat 0 to seat 2 on the second lap comes from its
// pass alone.
TEST_F(TrickFlow, APassedSeatTakesNoFurtherPartInTheTrick) {
    Begin(EQUAL, {"5C 8C 3P", "6C 13C 3T", "6T 9C 3Q", "7C 10C 4C"}, 0);
    Script(0, {"5C", "8C"});
    Script(1, {"pass"});
    Script(2, {"6T", "9C"});
    Script(3, {"7C", "10C"});
    ASSERT_TRUE(RunUntilEvent("trick_end"));
    EXPECT_EQ(FirstTurns(8), (Turns{Play(0, "5C"), Pass(1), Play(2, "6T"), Play(3, "7C"), Play(0, "8C"),
                                    Play(2, "9C"), Play(3, "10C"), Pass(0)}));
}

constexpr RuleFlags EQUAL_JUMP{true, false, false, true};

// Seats 2 and 3 both lack a 7, but the pair costs one turn: seat 2 is skipped and seat 3 plays
// 11C.
TEST_F(TrickFlow, APairSkipsTheNextSeatWithoutTheValueOnceButNotTheSeatAfter) {
    Begin(EQUAL_JUMP, {"7C 9C 12C", "7T 8C 13C", "5C 10C 13T", "4C 11C 1C"}, 0);
    Script(0, {"7C"});
    Script(1, {"7T"});
    Script(3, {"11C"});
    ASSERT_TRUE(RunUntilEvent(Skip(2)));
    const GorlakPlayerScript& skipped = table.PlayerOfGameIndex(2);
    EXPECT_EQ(skipped.StateString(), "I skip") << "the skipped seat says so";
    EXPECT_FALSE(skipped.Passed) << "a skipped seat is not a passed seat";
    ASSERT_TRUE(RunUntilEvent(Play(3, "11C")));
    EXPECT_EQ(FirstTurns(4), (Turns{Play(0, "7C"), Play(1, "7T"), Skip(2), Play(3, "11C")}));
    ASSERT_TRUE(RunUntil([&] { return skipped.StateString().empty(); }, 5.0))
        << "the skip status clears itself";
}

// 10C and 13T outrank a 7, yet only 7Q is offered. Choose records the offer before it applies the
// scripted pass.
TEST_F(TrickFlow, ASeatFacingAMatchablePairMayOnlyMatchItAndItsPassUsesUpTheSkip) {
    Begin(EQUAL_JUMP, {"7C 9C 12C", "7T 8C 13C", "7Q 10C 13T", "4C 11C 1C"}, 0);
    Script(0, {"7C"});
    Script(1, {"7T"});
    Script(2, {"pass"});
    Script(3, {"11C"});
    ASSERT_TRUE(RunUntilEvent(Play(3, "11C")));
    EXPECT_EQ(playableSeen[2].front(), "7Q");
    EXPECT_EQ(FirstTurns(4), (Turns{Play(0, "7C"), Play(1, "7T"), Pass(2), Play(3, "11C")}));
}

// 7T and 7Q form the new pair, which moves the skip to seat 3.
TEST_F(TrickFlow, MatchingThePairMakesANewPairThatSkipsInTurn) {
    Begin(EQUAL_JUMP, {"7C 9C 12C", "7T 8C 13C", "7Q 10C 13T", "4C 11C 1C"}, 0);
    Script(0, {"7C"});
    Script(1, {"7T"});
    Script(2, {"7Q"});
    ASSERT_TRUE(RunUntilEvent(Skip(3)));
    EXPECT_EQ(FirstTurns(4), (Turns{Play(0, "7C"), Play(1, "7T"), Play(2, "7Q"), Skip(3)}));
}

}  // namespace
}  // namespace zenarch
