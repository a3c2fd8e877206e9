// The states a table passes through, as its event listener hears them: every one, in order,
// each recorded before its entry action runs; and the tables that leave the offline flow
// through their seams.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "game/recording_display.h"
#include "game/table_harness.h"
#include "profile/session.h"

namespace zenarch {
namespace {

// The names of the states, the tricks of a round (each GAME then END_PLI, however many)
// written once as "tricks".
std::string Shape(const std::vector<GameState>& states) {
    std::string text;
    for (const GameState state : states) {
        if (!text.empty()) text += ' ';
        text += GameStateName(state);
    }
    // DEAL GAME END_PLI GAME END_PLI END_ROUND becomes DEAL tricks END_ROUND. A GAME without its
    // END_PLI is not folded and stays visible in the result, so a trick left open breaks the
    // comparison.
    return std::regex_replace(text, std::regex("GAME END_PLI( GAME END_PLI)*"), "tricks");
}

struct SequenceCase {
    const char* name;
    int players;
    int rounds;
    bool simulated;
    const char* shape;
};

class StateFlow : public TableHarness {
protected:
    RecordingTableDisplay display{context.Schedule()};

    // An offline game from its start to its end, continued from every round's scores.
    void PlayWatchedGame() {
        // The display is attached before Start so that it is there from the first deal. An ASSERT
        // that fails in this helper leaves the helper only, and the calling test goes on to its
        // own checks.
        table.AttachDisplay(&display);
        Start();
        while (!table.IsGameOver()) {
            ASSERT_TRUE(RunUntilState(GameState::SCORE));
            EXPECT_EQ(table.CurrentGameState(), GameState::SCORE) << "the scores wait for the player";
            // The last round is left on its scores, which is where the callers expect the table to
            // rest.
            if (!table.IsGameOver()) table.StartNextRound();
        }
    }

    int Count(GameState state) const {
        return static_cast<int>(std::count(writer.states.begin(), writer.states.end(), state));
    }
    // A plain substring count, so callers include the closing quote: "trick" in quotes does not
    // match trick_end.
    int CountEvents(const std::string& fragment) const {
        int count = 0;
        for (const std::string& e : events) count += e.find(fragment) != std::string::npos ? 1 : 0;
        return count;
    }
};

class StateSequence : public StateFlow, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(StateSequence, EveryStateOfAWholeGameIsHeardInItsPlace) {
    const SequenceCase& c = GetParam();
    Configure(c.players, c.rounds);
    // A simulated game runs to its end inside SimulateGame, with no frames to step and no call to
    // Start, so the writer is attached here by hand.
    if (c.simulated) {
        table.SetEventListener(&writer);
        table.SimulateGame();
    } else {
        PlayWatchedGame();
    }
    // Exactly one end must be there before the states are compared, or the shape of an unfinished
    // game would be judged.
    ASSERT_EQ(CountEvents("\"event\":\"game_end\""), 1);
    EXPECT_EQ(Shape(writer.states), c.shape);
    // Shape folds the tricks away, so their number is checked here against the events.
    EXPECT_EQ(Count(GameState::GAME), CountEvents("\"event\":\"trick\"")) << "one GAME per trick";
    EXPECT_EQ(Count(GameState::END_PLI), CountEvents("\"event\":\"trick_end\""));
    EXPECT_EQ(table.CurrentGameState(), GameState::SCORE) << "a finished game stays on its scores";
}

// The simulated games begin at DEAL, without INIT_OFFLINE. In each shape CARDS_EXCHANGE is absent
// from the first round, which has no earlier places to exchange by.
INSTANTIATE_TEST_SUITE_P(
    Games, StateSequence,
    ::testing::Values(
        SequenceCase{"offline", 4, 2, false,
                     "INIT_OFFLINE DEAL tricks END_ROUND SCORE DEAL CARDS_EXCHANGE tricks END_ROUND SCORE"},
        SequenceCase{
            "simulated", 3, 3, true,
            "DEAL tricks END_ROUND SCORE DEAL CARDS_EXCHANGE tricks END_ROUND SCORE DEAL CARDS_EXCHANGE "
            "tricks END_ROUND SCORE"},
        SequenceCase{"simulatedOneRound", 7, 1, true, "DEAL tricks END_ROUND SCORE"}),
    [](const ::testing::TestParamInfo<SequenceCase>& info) { return std::string(info.param.name); });

TEST_F(StateFlow, TheNextRoundStartsOnlyFromTheScores) {
    Configure(4, 3);
    Start();
    ASSERT_TRUE(RunUntilState(GameState::END_PLI));
    // Had this press been accepted, the DEAL count at the end would be more than 2.
    table.StartNextRound();  // in the middle of the first round: refused
    ASSERT_TRUE(RunUntilState(GameState::SCORE));
    EXPECT_EQ(table.GameScores().size(), 1u);
    // The index at which the next state will be recorded, used below to see what the first press
    // led to.
    const std::size_t scoredAt = writer.states.size();
    table.StartNextRound();
    table.StartNextRound();  // a second press while the first is under way: refused
    // Guards the index on the next line. No frame has run since the press, so the DEAL must have
    // been recorded within StartNextRound itself.
    ASSERT_GT(writer.states.size(), scoredAt);
    EXPECT_EQ(writer.states[scoredAt], GameState::DEAL);
    EXPECT_EQ(Count(GameState::DEAL), 2) << "one deal per round started";
}

TEST_F(StateFlow, ASimulatedGameLeavesTheWatchedPaceOfTheTableAsItWas) {
    Configure(4, 1, {true, false, false, false}, Settings::SPEED::SLOW, false);
    // Runs before Start on the same table, so any pace it left behind would show in the timer
    // duration below.
    table.SimulateGame();  // a tournament's other tables, before the human's is shown
    Start();
    ASSERT_NE(table.PlayPliTimer(), nullptr);
    EXPECT_FLOAT_EQ(table.PlayPliTimer()->Duration(), 1.2f)
        << "a simulated game waits for nothing, on no timer";
    // rfind from position 0 is a prefix test: the recorded states must open with the watched game
    // and not with those of the simulated one.
    EXPECT_EQ(Shape(writer.states).rfind("INIT_OFFLINE DEAL", 0), 0u);
}

// An online table's seam, which records what it is asked and, on entering INIT_MASTER, asks
// for the lobby at once.
class RecordingOnlineSeam : public OnlineTableSeam {
public:
    std::vector<std::string> calls;

    void StartTable(GameManagerScript& table) override { table.SetGameState(GameState::INIT_MASTER); }
    void EnterState(GameManagerScript& table, GameState state) override {
        calls.push_back(std::string("enter ") + GameStateName(state) + ", recorded " +
                        GameStateName(table.CurrentGameState()));
        // Only the first state asks for another one; LOBBY is logged and left at that.
        if (state != GameState::INIT_MASTER) return;
        // Asked from inside the entry action. The log line after it shows whether the table
        // switched at once or kept INIT_MASTER until the action returned.
        table.SetGameState(GameState::LOBBY);
        calls.push_back(std::string("asked LOBBY, recorded ") + GameStateName(table.CurrentGameState()));
    }
    void AfterStateChange(GameManagerScript&, GameState state) override {
        calls.push_back(std::string("after ") + GameStateName(state));
    }
    void OnRoundInitialised(GameManagerScript&) override {}
    void OnFirstRoundDealt(GameManagerScript&) override {}
    void OnRemoveExchangedCards(GameManagerScript&) override {}
    void OnExchangeValidated(GameManagerScript&) override {}
    // The play and turn hooks give fixed answers; this test goes no further than the lobby, where
    // no card is laid.
    bool SendPlay(GameManagerScript&, const CardList&) override { return false; }
    bool SendPass(GameManagerScript&) override { return false; }
    bool WaitForRemoteTurn(GameManagerScript&, GorlakPlayerScript&) override { return true; }
    void OnLocalHumanTurn(GameManagerScript&) override {}
    void OnTurnEnded(GameManagerScript&) override {}
    void OnScoresShown(GameManagerScript&, bool) override {}
    void OnStartNextRound(GameManagerScript&) override {}
    void OnLeaveTable(GameManagerScript&) override { calls.push_back("leave"); }
};

TEST_F(StateFlow, AStateAskedForInsideAnEntryActionIsEnteredAfterIt) {
    Configure(4, 5);
    // The game type and the seam are both set before Start, which is when the table turns to the
    // seam.
    GameConfiguration::Current().GameType = GameConfiguration::ONLINE_CASUAL;
    RecordingOnlineSeam seam;
    table.SetOnlineSeam(&seam);
    Start();
    // Read in order, this is the rule for nested requests: the state asked for waits until the
    // entry action and the after call of the current one are done, and then gets both calls
    // itself.
    const std::vector<std::string> expected{
        "enter INIT_MASTER, recorded INIT_MASTER",
        "asked LOBBY, recorded INIT_MASTER",
        "after INIT_MASTER",
        "enter LOBBY, recorded LOBBY",
        "after LOBBY",
    };
    EXPECT_EQ(seam.calls, expected);
    EXPECT_EQ(Shape(writer.states), "INIT_MASTER LOBBY");
    table.BackKeyPressed();  // in the lobby the back key leaves the room
    EXPECT_EQ(seam.calls.back(), "leave");
}

// A tournament's side of its table: who sits where, and what it hears of the scores.
class RecordingTournamentSeam : public TournamentTableSeam {
public:
    // Not 0, so that tournament indices and seats at the table differ and a mix-up of the two
    // shows.
    static constexpr int HUMAN_AT_TABLE = 2;
    std::vector<std::pair<int, bool>> recordsAsked;
    int roundsScored = 0;
    int gamesOver = 0;

    int LocalPlayerTournamentGameIndex() override { return HUMAN_AT_TABLE; }
    GorlakPlayer PlayerRecord(int tournamentGameIndex, bool isHuman) override {
        recordsAsked.emplace_back(tournamentGameIndex, isHuman);
        // Turns the table so that the human sits at 0: entrant 2 gives 0, 3 gives 1, 0 gives 2 and
        // 1 gives 3. Adding 4 keeps the difference from going negative.
        const int gameIndex = (tournamentGameIndex - HUMAN_AT_TABLE + 4) % 4;
        return GorlakPlayer::FromReceivedData(-1, "Entrant " + std::to_string(tournamentGameIndex), {},
                                              gameIndex, 0, isHuman);
    }
    void OnRoundScored(GameManagerScript&) override { ++roundsScored; }
    void OnGameOver(GameManagerScript&) override { ++gamesOver; }
    void StartBackgroundSimulation(GameManagerScript&) override {}
    void NextStep(GameManagerScript&) override {}
};

TEST_F(StateFlow, ATournamentTableTakesItsPlayersFromItsTournamentAndTellsItTheScores) {
    Configure(4, 2);
    GameConfiguration::Current().GameType = GameConfiguration::TOURNAMENT;
    RecordingTournamentSeam seam;
    table.SetTournamentSeam(&seam);
    PlayWatchedGame();
    // Starts at the human's index 2 and wraps after 3; only the first is asked for as human.
    const std::vector<std::pair<int, bool>> asked{{2, true}, {3, false}, {0, false}, {1, false}};
    EXPECT_EQ(seam.recordsAsked, asked)
        << "seat by seat from the human's, his index at the tournament table first";
    const std::vector<std::string> names{"Entrant 2", "Entrant 3", "Entrant 0", "Entrant 1"};
    EXPECT_EQ(table.GetPlayerNames(), names);
    // Of the two rounds, the first reports a scored round and the last reports the end of the game
    // instead, so each counter stops at 1.
    EXPECT_EQ(seam.roundsScored, 1) << "the round that does not end the game";
    EXPECT_EQ(seam.gamesOver, 1);
    EXPECT_EQ(display.tokenGain, -1) << "a tournament table pays no quick-play gain";
    EXPECT_FALSE(context.Preferences().HasKey("QuickPlayLastGameScores")) << "nor saves a quick-play game";
}

// A game type that needs a seam, run without one.
struct UnseamedCase {
    const char* name;
    GameConfiguration::GAME_TYPE type;
};

class UnseamedTable : public TableHarness, public ::testing::WithParamInterface<UnseamedCase> {};

TEST_P(UnseamedTable, DoesNotStartAndGoesBackToTheMenus) {
    Configure(4, 5);
    GameConfiguration::Current().GameType = GetParam().type;
    Start();
    // Not even a first state may be recorded, so the refusal has to come before the table enters
    // any.
    EXPECT_TRUE(writer.states.empty());
    EXPECT_TRUE(table.Players().empty()) << "no seat was dealt";
    // The return to the menus may take some frames, so the flag is read after 30 of them.
    Frames(30);
    EXPECT_TRUE(Session::Current().IsBackFromGame);
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnseamedTable,
                         ::testing::Values(UnseamedCase{"online", GameConfiguration::ONLINE_CASUAL},
                                           UnseamedCase{"tournament", GameConfiguration::TOURNAMENT}),
                         [](const ::testing::TestParamInfo<UnseamedCase>& info) {
                             // Gives each case a readable test name in place of its number.
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace zenarch
