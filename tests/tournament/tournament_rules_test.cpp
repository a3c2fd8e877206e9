/*
 * Pins down the rules that TournoiManagerScript applies to a tournament record: seating, table
 * rotation between rounds, points per deal and the final ranking. Most tests initialise the shared
 * record through the manager, change entrants or feed table results, and read the outcome back
 * through the manager's queries. The rotation test works on plain tables and needs no record.
 * Entrants are identified throughout by their competition index, which at the start also gives
 * their table and seat.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "tournament/tournoi_manager_script.h"
#include "tournament_fixture.h"

namespace zenarch::testing {
namespace {

using TournamentRulesTest = TournamentTest;

TEST_F(TournamentRulesTest, ADepartementalTournamentSeatsTwentyEntrantsInOrderWithOneHuman) {
    Manager().Init(TournamentCompetition::DEPARTEMENTAL);
    const TournoiGameData& record = Record();
    ASSERT_EQ(record.RegisteredPlayers.size(), 20u);
    EXPECT_EQ(Manager().TableCount, 5);
    EXPECT_EQ(record.TotalRounds(), 5);
    // Seating follows the index, four to a table: entrant 9 starts at table 2, seat 1.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(record.Tables[static_cast<std::size_t>(i / 4)][static_cast<std::size_t>(i % 4)], i);
    const auto humans =
        std::ranges::count_if(record.RegisteredPlayers, [](const auto& e) { return e.IsHumanPlayer; });
    EXPECT_EQ(humans, 1);
    EXPECT_TRUE(
        record.RegisteredPlayers[static_cast<std::size_t>(record.HumanPlayerCompetitionIndex)].IsHumanPlayer);
    // The expected table and seat are worked out from the human's index, so the test does not
    // depend on where the human was placed.
    EXPECT_EQ(Manager().HumanPlayerTableIndex(), record.HumanPlayerCompetitionIndex / 4);
    EXPECT_EQ(Manager().GetHumanPlayerIndexInTable(), record.HumanPlayerCompetitionIndex % 4);
    EXPECT_EQ(Manager().GetTableNames(Manager().HumanPlayerTableIndex())[static_cast<std::size_t>(
                  record.HumanPlayerCompetitionIndex % 4)],
              "Camille");
}

TEST(TournamentRotation, EveryEntrantKeepsItsSeatAndTheFiveTableCaseMovesAsDesigned) {
    for (const int tables : {5, 8, 10}) {
        std::vector<TournoiGameData::Table> before(static_cast<std::size_t>(tables));
        for (int i = 0; i < tables * 4; ++i)
            before[static_cast<std::size_t>(i / 4)][static_cast<std::size_t>(i % 4)] = i;
        const auto after = TournoiManagerScript::RotatedTables(before);
        ASSERT_EQ(after.size(), before.size());
        std::set<int> seen;
        for (const auto& table : after)
            for (int s = 0; s < 4; ++s) {
                // Entrants start at the seat equal to their index modulo 4, so the remainder still
                // names the original seat after the move.
                EXPECT_EQ(table[static_cast<std::size_t>(s)] % 4, s) << tables << " tables: seat number kept";
                seen.insert(table[static_cast<std::size_t>(s)]);
            }
        // A set drops duplicates, so reaching the full count proves that nobody was lost or seated
        // twice.
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(tables * 4)) << tables << " tables: a permutation";
    }
    std::vector<TournoiGameData::Table> five(5);
    for (int i = 0; i < 20; ++i) five[static_cast<std::size_t>(i / 4)][static_cast<std::size_t>(i % 4)] = i;
    const auto rotated = TournoiManagerScript::RotatedTables(five);
    // Table 0: old table 4's seat 0, table 3's seat 1, table 0's seat 2, table 2's seat 3.
    EXPECT_EQ(rotated[0], (TournoiGameData::Table{16, 13, 2, 11}));
    // Same shifts as for table 0: seat 0 comes from one table back, seat 1 from two back, seat 2
    // stays, and seat 3 comes from three back, here table 1.
    EXPECT_EQ(rotated[4], (TournoiGameData::Table{12, 9, 18, 7}));
}

TEST_F(TournamentRulesTest, ATableScoresThreeDownToZeroPerDealAndOnlyFinishingOrdersOfFourCount) {
    struct Case {
        const char* what;
        std::vector<std::vector<std::int32_t>> deals;
        std::vector<float> points;
    };
    // Each number is the place taken by that seat, worth 3 minus the place. In the first case seat
    // 0 collects 2+2+2+0+1 = 7. A deal that is not exactly the places 0 to 3, each once, is
    // dropped whole rather than scored in part.
    const std::vector<Case> cases = {
        {"seat 2 first every deal",
         {{1, 2, 0, 3}, {1, 2, 0, 3}, {1, 2, 0, 3}, {3, 2, 0, 1}, {2, 1, 0, 3}},
         {7, 6, 15, 2}},
        {"a free place (-1) is no finishing order", {{0, 1, 2, 3}, {-1, 0, 1, 2}}, {3, 2, 1, 0}},
        {"a repeated place, a short and a long deal",
         {{0, 0, 1, 2}, {0, 1, 2}, {0, 1, 2, 3, 4}, {3, 2, 1, 0}},
         {0, 1, 2, 3}},
        {"a place past the table", {{0, 1, 2, 4}, {0, 1, 3, 2}}, {3, 2, 0, 1}},
    };
    for (const Case& c : cases) {
        // A fresh record for each case, otherwise the points of earlier cases would stay on the
        // entrants.
        Manager().Init(TournamentCompetition::DEPARTEMENTAL);
        std::vector<RoundScore> deals;
        for (const auto& ranks : c.deals) deals.push_back(Deal(ranks));
        Manager().ProcessTableResult(1, deals);
        EXPECT_EQ(Manager().GetTableRoundScores(1), c.points) << c.what;
        // Entrant 0 sits at table 0, while the result went to table 1.
        EXPECT_EQ(Record().RegisteredPlayers[0].Scores.size(), 0u) << c.what << ": other tables untouched";
    }
    Manager().ProcessTableResult(7, {Deal({0, 1, 2, 3})});  // no such table: nothing changes
    EXPECT_TRUE(LogMentions("does not exist"));
}

TEST_F(TournamentRulesTest, EqualTotalsRankTheLowerCompetitionIndexFirstHumanOrNot) {
    Manager().Init(TournamentCompetition::DEPARTEMENTAL);
    TournoiGameData& record = Record();
    // Entrants 7 and 12 tie at 9, the rest tie at 5 and entrant 3 is last with 1. The human is
    // moved to 12 to show that being human does not win a tie.
    for (auto& entrant : record.RegisteredPlayers) entrant.Scores = {5};
    record.RegisteredPlayers[7].Scores = {9};
    record.RegisteredPlayers[12].Scores = {9};
    record.RegisteredPlayers[3].Scores = {1};
    // The flags and the stored human index must name the same entrant, so both are changed
    // together.
    for (std::size_t i = 0; i < record.RegisteredPlayers.size(); ++i)
        record.RegisteredPlayers[i].IsHumanPlayer = i == 12;
    record.HumanPlayerCompetitionIndex = 12;
    const std::vector<int> ranking = Manager().PlayerCompetitionIndexByRank();
    ASSERT_EQ(ranking.size(), 20u);
    EXPECT_EQ(ranking[0], 7);
    EXPECT_EQ(ranking[1], 12);
    EXPECT_EQ(ranking[2], 0);
    EXPECT_EQ(ranking.back(), 3);
    EXPECT_EQ(Manager().GetHumanPlayerRank(), 1);
    const auto rows = Manager().GetTournamentScores();
    // The columns are the 1-based place, the name, the total and a human flag, all as text.
    EXPECT_EQ(rows[1], (std::array<std::string, 4>{"2", "Camille", "9", "1"}));
    EXPECT_EQ(rows[2][3], "0");
    EXPECT_EQ(Manager().GetWinners().size(), 3u);
}

TEST_F(TournamentRulesTest, EveryTableOfASimulatedRoundGivesThirtyPoints) {
    Manager().Init(TournamentCompetition::NATIONAL);
    ScoreEveryTable(1);
    for (int t = 0; t < Manager().TableCount; ++t) {
        const std::vector<float> points = Manager().GetTableRoundScores(t);
        // Five deals at 3+2+1+0 points make 30; the sums are small whole numbers, so exact float
        // comparison holds.
        EXPECT_EQ(std::accumulate(points.begin(), points.end(), 0.0f), 30.0f) << t;
    }
}

}  // namespace
}  // namespace zenarch::testing
