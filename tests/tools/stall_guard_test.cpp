// The guard of zenarch-sim against a game that goes round the table without moving on.
#include "tools/sim/stall_guard.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/card.h"
#include "core/card_list.h"

namespace {

using zenarch::CardList;
using zenarch::sim::StallGuard;

// One letter per event: D a deal, T a trick starts, P a play, S a pass, K a skip, O a seat
// goes out, E a trick ends.
struct StallCase {
    const char* name;
    // Played from left to right by Feed, which ignores a letter it does not know.
    const char* events;
    bool stalled;
    // Counted from 1 within a round, and read only when `stalled` is true; the other cases put 0
    // here.
    int trick;  // index of the trick the guard stopped at
};

// Test reports name the case rather than print its bytes.
void PrintTo(const StallCase& c, std::ostream* os) { *os << c.name; }

// Stands behind the guard and writes down what reaches it. It overrides four of the events, so a
// deal, a skip or a seat going out leaves no letter in `seen`.
class Recorder : public zenarch::GameEventListener {
public:
    std::string seen;
    void OnTrickStart(int, int, int) override { seen += 'T'; }
    void OnPlay(int, const CardList&) override { seen += 'P'; }
    void OnPass(int) override { seen += 'S'; }
    void OnTrickEnd(int) override { seen += 'E'; }
};

// Turns each letter into one call on the guard. The trick number restarts with a deal and is
// raised before use, so the first T after a D is trick 1. Seats and the played card are fixed, as
// the cases differ only in the order of events.
void Feed(StallGuard& guard, const std::string& events) {
    const CardList cards{zenarch::Card::Make(zenarch::Card::COLOR::PIC, zenarch::Card::SEPT)};
    int trick = 0;
    for (const char event : events) {
        switch (event) {
            case 'D':
                guard.OnDeal(1, 0, {}, CardList());
                trick = 0;
                break;
            case 'T':
                guard.OnTrickStart(1, ++trick, 0);
                break;
            case 'P':
                guard.OnPlay(0, cards);
                break;
            case 'S':
                guard.OnPass(0);
                break;
            case 'K':
                guard.OnSkip(0);
                break;
            case 'O':
                guard.OnOut(0, 0);
                break;
            case 'E':
                guard.OnTrickEnd(0);
                break;
        }
    }
}

class StallGuardCases : public ::testing::TestWithParam<StallCase> {};

// The guard gets no next listener here and must work without one. The callback has to run exactly
// once for a stall, however many events follow it.
TEST_P(StallGuardCases, StopsAtTheSecondEmptyTrickInARowOnly) {
    const StallCase& c = GetParam();
    int stops = 0;
    StallGuard guard(nullptr, [&stops] { ++stops; });
    Feed(guard, c.events);
    EXPECT_EQ(guard.Stalled(), c.stalled);
    EXPECT_EQ(stops, c.stalled ? 1 : 0);
    if (c.stalled) {
        EXPECT_EQ(guard.StallTrick(), c.trick);
    }
}

// A trick is empty when it holds no P. In "DTPSSETSKSETSKSE" trick 1 has a play and tricks 2 and 3
// have none, so the guard stops at 3. Four empty tricks still report trick 2 and one stop. A D
// between two empty tricks breaks the row, and so does a trick with a play.
INSTANTIATE_TEST_SUITE_P(
    Tricks, StallGuardCases,
    ::testing::Values(StallCase{"PlaysEveryTrick", "DTPSSETPSPSSE", false, 0},
                      StallCase{"OneEmptyTrickThenAPlay", "DTPSSETSSSETPSSE", false, 0},
                      StallCase{"EmptyTricksWithPlaysBetween", "DTSSSETPSSETSSSETPE", false, 0},
                      StallCase{"SkipsAndPassesLayNothing", "DTPSSETSKSETSKSE", true, 3},
                      StallCase{"TwoEmptyTricksInARow", "DTPSSETSSSETSSSE", true, 3},
                      StallCase{"StopsOnceThoughItGoesOn", "DTSSSETSSSETSSSETSSSE", true, 2},
                      StallCase{"ANewRoundStartsAfresh", "DTSSSEDTSSSETPE", false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StallGuard, PassesEveryEventOnAndStartsAfreshAfterReset) {
    Recorder next;
    int stops = 0;
    StallGuard guard(&next, [&stops] { ++stops; });
    Feed(guard, "DTSSETSSE");
    // The leading D is missing because Recorder does not note deals, not because the guard held it
    // back.
    EXPECT_EQ(next.seen, "TSSETSSE");
    ASSERT_TRUE(guard.Stalled());
    Recorder other;
    // Reset clears the stall and changes the listener, while the callback from the constructor
    // stays. The checks below show that later events reach `other` alone and that the stop count
    // remains 1.
    guard.Reset(&other);
    EXPECT_FALSE(guard.Stalled());
    Feed(guard, "DTSSETPE");
    EXPECT_FALSE(guard.Stalled());
    EXPECT_EQ(other.seen, "TSSETPE");
    EXPECT_EQ(next.seen, "TSSETSSE");
    EXPECT_EQ(stops, 1);
}

}  // namespace
