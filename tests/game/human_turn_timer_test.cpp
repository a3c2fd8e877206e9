// The human's turn timer of online tables: its length, doubled when he leads, shortened by
// every turn the timer had to play for him, restored by his own next action.
#include <gtest/gtest.h>

#include "game/table_harness.h"
#include "game/table_pacing.h"

namespace zenarch {
namespace {

class HumanTurnTimer : public TableHarness {};

TEST_F(HumanTurnTimer, LeadingDoublesItAutomaticPlaysShortenItDownToTheFloor) {
    Configure(4, 5, {true, false, false, false}, Settings::SPEED::FAST, false);
    Start();
    const float byDefault = TablePacing::HumanPlayerPlayCardTimerDefaultDuration;
    ASSERT_TRUE(table.PliCards().IsEmpty());
    EXPECT_FLOAT_EQ(table.HumanPlayerPlayCardTimerDuration(), 2 * byDefault) << "leading";
    table.HumanPlayTimerIsFinnish();
    EXPECT_EQ(table.MultiplayerCardsPlayedByAI(), 2);
    EXPECT_FLOAT_EQ(table.HumanPlayerPlayCardTimerDuration(), byDefault - 2) << "not doubled any more";
    table.HumanPlayTimerIsFinnish();
    EXPECT_FLOAT_EQ(table.HumanPlayerPlayCardTimerDuration(), byDefault - 4);
    for (int i = 0; i < 10; ++i) table.HumanPlayTimerIsFinnish();
    EXPECT_FLOAT_EQ(table.HumanPlayerPlayCardTimerDuration(),
                    TablePacing::HumanPlayerPlayCardTimerMinDuration);
    // His own action (a tap, a choice, the pass button) restores the full time.
    table.HumanPlayerScript().PlayCards(CardList());
    EXPECT_EQ(table.MultiplayerCardsPlayedByAI(), 0);
    EXPECT_FLOAT_EQ(table.HumanPlayerPlayCardTimerDuration(), 2 * byDefault);
}

TEST_F(HumanTurnTimer, CountsDownOnlyWhenTickedAndCallsBackOnce) {
    Configure(4, 5);
    Start();
    int calls = 0;
    table.SetupAndStartHumanPlayTimer(1.0f, 0.0f, [&] { ++calls; });
    EXPECT_TRUE(table.IsHumanPlayTimerShown());
    for (int i = 0; i < 29; ++i) table.TickHumanPlayTimer(FRAME);
    EXPECT_EQ(calls, 0);
    for (int i = 0; i < 5; ++i) table.TickHumanPlayTimer(FRAME);
    EXPECT_EQ(calls, 1);
    table.HideHumanPlayTimer();
    EXPECT_FALSE(table.IsHumanPlayTimerShown());
}

}  // namespace
}  // namespace zenarch
