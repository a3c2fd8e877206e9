// Seat indices from other peers: checked before any conversion, and never turned into a
// seat that is off the table.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/seat_index_checks.h"
#include "game/table_harness.h"

namespace zenarch {
namespace {

TEST(SeatIndexChecks, OnlySeatsOfTheTableConvert) {
    struct Case {
        int gameIndex, local, players;
        std::optional<int> visual;
    };
    const std::vector<Case> cases = {
        {0, 0, 4, 0},
        {3, 0, 4, 3},
        {0, 1, 4, 3},
        {1, 1, 4, 0},
        {2, 3, 4, 3},
        {4, 2, 5, 2},
        // A 5 at four seats must not wrap to seat 1, nor a -1 to seat 3.
        {4, 0, 4, {}},
        {5, 0, 4, {}},
        {-1, 0, 4, {}},
        {255, 1, 4, {}},
        {0, 4, 4, {}},
        {0, -1, 4, {}},
        {0, 0, 0, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckedVisualIndex(c.gameIndex, c.local, c.players), c.visual)
            << c.gameIndex << " " << c.local << " " << c.players;
        EXPECT_EQ(IsGameIndexOnTable(c.gameIndex, c.players), c.gameIndex >= 0 && c.gameIndex < c.players);
    }
}

class LocalVisualIndex : public TableHarness {};

TEST_F(LocalVisualIndex, NeverLeavesTheTable) {
    Configure(4, 5);
    Start();
    std::vector<std::string> log;
    context.Log().SetSink([&](const std::string& line) { log.push_back(line); });
    table.SetLocalPlayerGameIndex(1);
    for (int gameIndex : {0, 1, 2, 3}) EXPECT_EQ(table.GetLocalVisualIndex(gameIndex), (gameIndex + 3) % 4);
    for (int gameIndex : {-1, 4, 5, 255, -300}) {
        const int visual = table.GetLocalVisualIndex(gameIndex);
        EXPECT_GE(visual, 0) << gameIndex;
        EXPECT_LT(visual, 4) << gameIndex;
        EXPECT_EQ(&table.PlayerOfGameIndex(gameIndex), &table.PlayerAt(visual));
    }
    int wrong = 0;
    for (const auto& line : log) wrong += line.find("Local visual index wrong") != std::string::npos;
    EXPECT_EQ(wrong, 10);
}

}  // namespace
}  // namespace zenarch
