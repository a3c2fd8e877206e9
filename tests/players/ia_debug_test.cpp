/*
 * Checks the text IADebug builds: branch calls add short codes to the current trick, ShowPliCard
 * puts the played cards in front of them, and EndRound moves the round into the report.
 */
#include "players/ia_debug.h"

#include <gtest/gtest.h>

namespace zenarch {
namespace {

TEST(IADebug, RecordsTheBranchesOfEachTrickAndTheWinnerOfEachRound) {
    IADebug debug;
    debug.InitGame();
    debug.StartPliCard();
    debug.A();
    debug.II();
    debug.B();
    EXPECT_EQ(debug.PliText(), "A2B");
    debug.ShowPliCard("Ann [7C ]");
    debug.StartPliCard();
    debug.C();
    debug.IV();
    debug.ShowPliCard("Bob [9T ]");
    debug.EndRound("Bob");
    EXPECT_EQ(debug.Report(), "\nAnn [7C ][A2B]\nBob [9T ][C4]\nWinner: Bob\n");
    EXPECT_TRUE(debug.RoundText().empty());
    debug.InitGame();
    EXPECT_TRUE(debug.Report().empty());
}

TEST(IADebug, AsTheComputerPlayersTraceItNotesTheCodeOfEveryBranch) {
    IADebug debug;
    debug.StartPliCard();
    // Through TraceSink, the label's part before the first space is noted, plus a space: "A2 - Not
    // time to play 2" gives "A2 ".
    TraceSink& sink = debug;
    for (const char* label :
         {"A - Play First", "A2 - Not time to play 2", "D2", "4 - I have as much as asked"})
        sink.Trace(label);
    EXPECT_EQ(debug.PliText(), "A A2 D2 4 ");
}

}  // namespace
}  // namespace zenarch
