// The human's seat takes one action per turn: once he has passed or been skipped, a tap on
// a card that would otherwise be playable lays nothing.
#include <gtest/gtest.h>

#include "game/recording_display.h"
#include "game/table_harness.h"

namespace zenarch {
namespace {

class HumanSeatTurn : public TableHarness {
protected:
    RecordingTableDisplay display{context.Schedule()};
    void SetUp() override { table.AttachDisplay(&display); }

    // Seat 2 leads a 7C and seat 3 lays `seat3Play`; then the human has the turn.
    void ReachHumanTurn(RuleFlags rules, const std::string& seat3Play) {
        Configure(4, 5, rules, Settings::SPEED::FAST, false);
        Start();
        SetHands({"5C 9C 10C", "3C 4C 13C", "7C 9T 10T", "7T 8C 12C"}, 2);
        Script(2, {"7C"});
        Script(3, {seat3Play});
        ASSERT_TRUE(RunUntil(
            [&] { return table.IsLocalHumanPlayerTurn() && table.CurrentGameState() == GameState::GAME; }));
    }
    bool HumanPlayed() const { return FindEvent("\"play\",\"seat\":0,") >= 0; }
};

TEST_F(HumanSeatTurn, APlayableCardTappedAfterPassingIsNotLaid) {
    ReachHumanTurn({true, false, false, false}, "8C");
    GorlakPlayerScript& human = table.HumanPlayerScript();
    table.HumanPlayerPassClick();
    ASSERT_TRUE(human.Passed);
    human.SelectCard(human.Hand[1]);  // 9C would beat the 8C had he not passed
    EXPECT_EQ(human.Hand.Count(), 3);
    EXPECT_FALSE(HumanPlayed());
}

TEST_F(HumanSeatTurn, APlayableCardTappedAfterBeingSkippedIsNotLaid) {
    ReachHumanTurn({true, false, false, true}, "7T");
    ASSERT_TRUE(RunUntilEvent(Skip(0)));
    ASSERT_TRUE(table.IsLocalHumanPlayerTurn()) << "the pause after the skip is still running";
    GorlakPlayerScript& human = table.HumanPlayerScript();
    human.SelectCard(human.Hand[1]);  // 9C is strong enough for the pair of 7s
    EXPECT_EQ(human.Hand.Count(), 3);
    EXPECT_FALSE(HumanPlayed());
}

}  // namespace
}  // namespace zenarch
