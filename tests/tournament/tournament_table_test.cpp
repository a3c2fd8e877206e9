/*
 * Plays the human's tournament table inside the table harness and checks the step from its last
 * deal to the round results. The finished table is scored at once, and the other tables are then
 * simulated one per frame before the results menu is requested. The tests advance the frames by
 * hand, because the order and timing of that work are part of what is checked.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "game/table_harness.h"
#include "profile/session.h"
#include "tournament/tournament_table.h"
#include "tournament/tournoi_manager_script.h"

namespace zenarch {
namespace {

// The human's table of a departmental tournament, the human at table 2, seat 1.
class TournamentTableTest : public TableHarness {
protected:
    // Index 9 gives table 9 / 4 = 2 and seat 9 % 4 = 1.
    static constexpr int HUMAN = 9;

    void SetUp() override {
        KovoPlayer::Current().Name = "Camille";
        Configure(4, 5);
        GameConfiguration::SetupTournament();
        manager.Init(TournamentCompetition::DEPARTEMENTAL);
        TournoiGameData& record = TournoiGameData::Current();
        // Init chooses its own human, so the entrants are all rebuilt with the flag on HUMAN
        // alone, and the index below is set to match.
        for (std::size_t i = 0; i < record.RegisteredPlayers.size(); ++i)
            record.RegisteredPlayers[i] = TournoiMirloPlayer::NewEntrant(i == HUMAN);
        record.HumanPlayerCompetitionIndex = HUMAN;
        table.SetTournamentSeam(&seam);
    }
    // The entrant at seat 0 speaks for the whole table, as a table's result is recorded for its
    // four seats together.
    int ScoredRounds(int tableIndex) const {
        const TournoiGameData& record = TournoiGameData::Current();
        return static_cast<int>(record
                                    .RegisteredPlayers[static_cast<std::size_t>(
                                        record.Tables[static_cast<std::size_t>(tableIndex)][0])]
                                    .Scores.size());
    }

    TournoiManagerScript& manager = TournoiManagerScript::Instance();
    TournamentTable& seam = context.Get<TournamentTable>();
};

TEST_F(TournamentTableTest, TheHumansTableSeatsItsEntrantsAndTheNextStepScoresEveryTableOncePerFrame) {
    Start();
    EXPECT_EQ(table.GetTournamentGameIndex(0), 1);
    const std::vector<std::string> names = manager.GetTableNames(2);
    // The human is shown at position 0 but holds seat 1, so names are compared through the seat
    // mapping rather than position by position.
    for (int v = 0; v < 4; ++v)
        EXPECT_EQ(table.PlayerAt(v).Name(), names[static_cast<std::size_t>(table.GetTournamentGameIndex(v))])
            << v;
    EXPECT_EQ(table.PlayerAt(0).Name(), "Camille");
    for (int deal = 1; deal <= 5; ++deal) {
        ASSERT_TRUE(RunUntil([&] { return static_cast<int>(table.GameScores().size()) == deal; })) << deal;
        if (deal < 5) table.StartNextRound();
    }
    ASSERT_TRUE(table.IsGameOver());

    table.ScoreSummaryPanelTournoiNextStepClick();
    table.ScoreSummaryPanelTournoiNextStepClick();  // a second press changes nothing
    EXPECT_EQ(ScoredRounds(2), 1);
    std::vector<int> order;
    std::vector<int> frames;
    // Notes the frame in which each other table first has a score. The loop ends on the frame of
    // the last one, so the menu check further down still sees that same frame.
    for (int frame = 0; frame < 60 && order.size() < 4; ++frame) {
        Frames(1);
        for (const int t : {0, 1, 3, 4})
            if (ScoredRounds(t) == 1 && std::find(order.begin(), order.end(), t) == order.end()) {
                order.push_back(t);
                frames.push_back(frame);
            }
    }
    EXPECT_EQ(order, (std::vector<int>{0, 1, 3, 4}));
    ASSERT_EQ(frames.size(), 4u);
    // Frames are counted from 0, hence the allowance of one.
    EXPECT_GE(frames[0], static_cast<int>(TournamentTable::SIMULATION_START_DELAY / FRAME) - 1);
    for (std::size_t i = 1; i < frames.size(); ++i)
        EXPECT_EQ(frames[i], frames[i - 1] + 1) << "one table a frame";
    for (int t = 0; t < 5; ++t) {
        EXPECT_EQ(ScoredRounds(t), 1) << t;
        const std::vector<float> points = manager.GetTableRoundScores(t);
        EXPECT_EQ(std::accumulate(points.begin(), points.end(), 0.0f), 30.0f) << t;
    }
    EXPECT_FALSE(Session::Current().TargetMenu);
    Frames(1);  // the frame after the last table
    EXPECT_EQ(Session::Current().TargetMenu, TournamentTable::ROUND_RESULTS_MENU);
    EXPECT_FALSE(seam.IsSimulating());
}

TEST_F(TournamentTableTest, ATableWhoseRecordSeatsNoHumanNeverStarts) {
    // The entrants are numbered 0 to 19, so index 40 matches no seat; the table must stay idle and
    // send the player back.
    TournoiGameData::Current().HumanPlayerCompetitionIndex = 40;
    Start();
    EXPECT_EQ(table.CurrentGameState(), GameState::NONE);
    Frames(30);
    EXPECT_FALSE(table.IsGameOver() && !table.GameScores().empty());
    EXPECT_TRUE(Session::Current().IsBackFromGame);
}

}  // namespace
}  // namespace zenarch
