/*
 * Drives a LobbyManagerScript frame by frame against a fake table and a recording view, so that
 * minutes of waiting pass without a real clock. On the master the lobby goes from SETUP to
 * WAITING, then either through FULL, when every seat is a person, or through the two WAITING_BUT
 * states after a join; both ways lead to STARTING and, once the table accepts, to STARTED. Seat
 * changes arrive through SetupPlayer and the table's decisions through SetState, while Update
 * moves the timers. Tests also write the public timers directly, to stand for streamed values or
 * to notice a reset.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "online/lobby_manager_script.h"
#include "online/online_pacing.h"

namespace zenarch {
namespace {

using STATE = LobbyManagerScript::STATE;

// The table as the lobby sees it; a test decides who is master and whether every seat is a
// person, and reads what the lobby asked of the room.
struct FakeLobbyTable final : LobbyTable {
    // The defaults describe a master in an open lobby whose checks all pass, so a test sets only
    // what its case changes.
    bool master = true;
    bool full = false;
    bool inLobby = true;
    bool fastLobby = false;
    bool rankedCheckPasses = true;
    bool startAccepted = true;
    int startRequests = 0;
    // Every call is kept in order: {false} means closed once and never reopened, {false, true}
    // closed and then reopened.
    std::vector<bool> roomOpenCalls;

    bool IsMaster() const override { return master; }
    bool IsLobbyFull() const override { return full; }
    bool IsInLobbyGameState() const override { return inLobby; }
    void SetRoomOpen(bool open) override { roomOpenCalls.push_back(open); }
    bool ValidateRankedGamesForStartButton() override { return rankedCheckPasses; }
    bool ValidateAndStartMultiplayerGame() override {
        // Refused requests count too, which is how a test sees the lobby asking again.
        ++startRequests;
        return startAccepted;
    }
    bool DebugFastLobby() const override { return fastLobby; }
    std::string Text(const std::string& key) const override { return key; }
    // The key followed by its arguments, so "GameWillStartIn" with 6 reads "GameWillStartIn 6" and
    // the expectations depend on no language.
    std::string FormattedText(const std::string& key, const std::vector<std::string>& args) const override {
        std::string text = key;
        for (const std::string& arg : args) text += " " + arg;
        return text;
    }
};

// What the lobby view was last told.
struct RecordingLobbyView final : LobbyView {
    std::string header, waiting, timer;
    bool waitingShown = false, timerShown = false, orShown = false, spinner = false;
    // entriesShown starts true, unlike the other flags, so that a test can see ClientJoined hide
    // the entries.
    bool startShown = false, loading = false, entriesShown = true;
    std::vector<int> entriesDrawn;

    void SetShown(bool) override {}
    void SetHeader(const std::string& text) override { header = text; }
    void SetWaitingLabel(const std::string& text, bool shown) override {
        waiting = text;
        waitingShown = shown;
    }
    void SetTimerLabel(const std::string& text, bool shown) override {
        timer = text;
        timerShown = shown;
    }
    void SetOrLabelShown(bool shown) override { orShown = shown; }
    void SetSpinner(bool on) override { spinner = on; }
    void SetStartButtonShown(bool shown) override { startShown = shown; }
    void SetLoadingIndicator(bool shown) override { loading = shown; }
    void SetEntriesShown(bool shown) override { entriesShown = shown; }
    void SetupEntry(int gameIndex, const GorlakPlayer&) override { entriesDrawn.push_back(gameIndex); }
    void ShowEntryChat(int, const std::string&) override {}
};

GorlakPlayer Seat(int gameIndex, bool human) {
    return GorlakPlayer::FromReceivedData(gameIndex + 10, human ? "Alice" : "Bot", {}, gameIndex, 1, human);
}

// A frame length that float sums hold exactly, so that every count of seconds is exact.
constexpr double FRAME = 0.125;

struct LobbyFixture : ::testing::Test {
    FakeLobbyTable table;
    RecordingLobbyView view;
    // Declared after the table and the view because it is built from both.
    LobbyManagerScript lobby{table, view, 5};

    // Frames until the lobby reaches `state`, at most `limit` seconds; the seconds it took.
    double RunUntil(STATE state, double limit) {
        double elapsed = 0.0;
        // The state is tested before each update, so a state already reached costs 0 seconds. One
        // never reached returns about `limit`, which makes the caller's time check fail instead of
        // hanging.
        while (lobby.CurrentState() != state && elapsed < limit) {
            lobby.Update(FRAME);
            elapsed += FRAME;
        }
        return elapsed;
    }
    void Run(double seconds) {
        // The half frame taken off rounds to the nearest whole number of frames: 1.0 s gives 8
        // updates, and a small error in a computed length cannot add a ninth.
        for (double t = 0.0; t < seconds - FRAME / 2; t += FRAME) lobby.Update(FRAME);
    }
    void SeatPeople(int people) {
        // People take the lowest seats and computers the rest: SeatPeople(2) puts people in 0 and
        // 1. The fake does not work out `full` from the seats, so a test that empties one later
        // must clear it itself.
        for (int g = 0; g < LobbyManagerScript::SEATS; ++g) lobby.SetupPlayer(g, Seat(g, g < people));
        table.full = people == LobbyManagerScript::SEATS;
    }
    // A person joined on the master: what the table does once the joiner is seated.
    void PersonJoined() {
        lobby.SetState(STATE::WAITING);
        lobby.SetState(STATE::WAITING_BUT_WILL_SOON_BE_ABLE_TO_START);
    }
};

TEST(LobbyRoomRanking, LevelFollowsSeasonRankOnceEnoughPlayersAreOnline) {
    struct Case {
        int playersOnline;
        int seasonRank;
        int level;
    };
    // Many pairs stand on both sides of a step: with 120 online, rank 14 gives 2 and rank 15 gives
    // 1. More players can raise the same rank, as rank 6 gives 4 at 300 and 7 at 500, while 29
    // online give 0 even to rank 1.
    const std::vector<Case> cases = {
        {120, 7, 3}, {120, 8, 2},  {120, 14, 2}, {120, 15, 1}, {120, 20, 0},  {120, 21, 0},
        {29, 1, 0},  {-1, 1, 0},   {30, 12, 1},  {49, 13, 0},  {50, 10, 2},   {99, 18, 0},
        {300, 6, 4}, {499, 19, 1}, {500, 5, 8},  {500, 6, 7},  {9000, 19, 1}, {500, 21, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetRoomRanking(c.seasonRank, c.playersOnline), c.level)
            << c.playersOnline << " online, rank " << c.seasonRank;
}

TEST_F(LobbyFixture, OpensInSetupWithItsHeaderThenWaits) {
    EXPECT_EQ(lobby.CurrentState(), STATE::SETUP);
    EXPECT_EQ(view.header, "GameDescription FriendlyGame 5");
    EXPECT_FALSE(view.waitingShown);
    lobby.Update(FRAME);
    EXPECT_EQ(lobby.CurrentState(), STATE::WAITING);
    EXPECT_EQ(view.waiting, "WaitForPlayers");
    EXPECT_TRUE(view.waitingShown);
    EXPECT_TRUE(view.spinner);
    EXPECT_FALSE(view.timerShown);
}

TEST_F(LobbyFixture, AFullLobbyStartsByItself) {
    SeatPeople(4);
    const double toStarting = RunUntil(STATE::STARTING, 60.0);
    // The time measured includes the update that goes from SETUP to FULL, hence the margin of two
    // frames, 0.25 s.
    EXPECT_NEAR(toStarting, OnlinePacing::LobbyFullTimeBeforeGameStart, 2 * FRAME);
    EXPECT_EQ(table.roomOpenCalls, std::vector<bool>{false});
    EXPECT_TRUE(lobby.IsRoomClosed());
    EXPECT_FALSE(view.startShown);
    const double toStarted = RunUntil(STATE::STARTED, 60.0);
    EXPECT_NEAR(toStarted, OnlinePacing::StartingDelay, 2 * FRAME);
    EXPECT_EQ(table.startRequests, 1);
    EXPECT_EQ(view.waiting, "GameIsStarting");
}

TEST_F(LobbyFixture, TheFullCountdownCountsDownWholeSeconds) {
    SeatPeople(4);
    lobby.Update(FRAME);
    ASSERT_EQ(lobby.CurrentState(), STATE::FULL);
    lobby.Update(FRAME);
    EXPECT_EQ(view.waiting, "GameWillStartIn 6");
    EXPECT_TRUE(view.timerShown);
    // The timer label is shown but empty here, since the seconds are in the waiting label.
    EXPECT_EQ(view.timer, "");
    RunUntil(STATE::STARTING, 60.0);
    lobby.Update(FRAME);
    // The count that opened at 6 in FULL goes on from 3 in STARTING: the first label already
    // includes the starting countdown.
    EXPECT_EQ(view.waiting, "GameWillStartIn 3");
}

TEST_F(LobbyFixture, ALeaverWhileStartingRestartsTheCountdownAndReopensTheRoomWhenAlone) {
    SeatPeople(4);
    RunUntil(STATE::STARTING, 60.0);
    Run(1.0);
    // The timer must have run, or finding it at 0 after the departure would prove nothing.
    ASSERT_GT(lobby.StartingTimer, 0.5f);

    table.full = false;
    lobby.SetupPlayer(3, Seat(3, false));
    EXPECT_EQ(lobby.StartingTimer, 0.0f);
    EXPECT_EQ(lobby.TimeSinceLastPlayerJoined, 0.0f);
    EXPECT_EQ(lobby.CurrentState(), STATE::STARTING);
    EXPECT_TRUE(lobby.IsRoomClosed());
    // With the second run before the departure, this makes a full StartingDelay since STARTING
    // began. A timer that had not been reset would have started the game by now.
    Run(OnlinePacing::StartingDelay - 1.0);
    EXPECT_EQ(lobby.CurrentState(), STATE::STARTING) << "the countdown starts again from its full length";

    lobby.SetupPlayer(2, Seat(2, false));
    lobby.SetupPlayer(1, Seat(1, false));
    lobby.SetState(STATE::WAITING);  // the table: at most one person remains
    EXPECT_EQ(table.roomOpenCalls, (std::vector<bool>{false, true}));
    EXPECT_FALSE(lobby.IsRoomClosed());
    EXPECT_EQ(lobby.StartingTimer, 0.0f);
    EXPECT_EQ(view.waiting, "WaitForPlayers");
    EXPECT_TRUE(view.spinner);
    Run(60.0);
    EXPECT_EQ(lobby.CurrentState(), STATE::WAITING);
    EXPECT_EQ(table.startRequests, 0);
}

TEST_F(LobbyFixture, AClosedRoomStaysClosedOnceTheTableHasLeftTheLobby) {
    SeatPeople(4);
    RunUntil(STATE::STARTING, 60.0);
    table.inLobby = false;
    // With the table out of the lobby, leaving STARTING must not add a `true`, which would open a
    // room whose game is under way.
    lobby.SetState(STATE::NONE);
    EXPECT_EQ(table.roomOpenCalls, std::vector<bool>{false});
}

TEST_F(LobbyFixture, AClientFollowsTheStreamedCountdownButNeverStartsTheGame) {
    table.master = false;
    lobby.ClientJoined();
    SeatPeople(4);
    Run(60.0);
    EXPECT_EQ(lobby.CurrentState(), STATE::WAITING) << "the full check is the master's";

    lobby.StartingTimer = 0.5f;  // streamed from the master
    lobby.Update(FRAME);
    EXPECT_EQ(lobby.CurrentState(), STATE::STARTING);
    EXPECT_EQ(view.waiting, "GameWillStartIn 3");
    lobby.StartingTimer = 2.5f;
    lobby.Update(FRAME);
    EXPECT_EQ(view.waiting, "GameWillStartIn 1");
    // The time left would be negative here; the label stops at 0, and the client still waits for
    // the master instead of asking for a start.
    lobby.StartingTimer = 9.0f;
    Run(60.0);
    EXPECT_EQ(view.waiting, "GameWillStartIn 0") << "a countdown past its end shows no negative seconds";
    EXPECT_EQ(lobby.CurrentState(), STATE::STARTING);
    EXPECT_EQ(table.startRequests, 0);
    EXPECT_TRUE(table.roomOpenCalls.empty());
}

TEST_F(LobbyFixture, AfterAJoinTheTimerCountsToTheStartButtonThenTheGameStartsAlone) {
    SeatPeople(2);
    lobby.Update(FRAME);
    PersonJoined();
    EXPECT_TRUE(view.timerShown);
    lobby.Update(FRAME);
    EXPECT_EQ(view.timer, "10");
    EXPECT_FALSE(view.startShown);
    const double toCanStart = RunUntil(STATE::WAITING_BUT_CAN_START, 60.0);
    EXPECT_NEAR(toCanStart, OnlinePacing::LobbyMinTimeToContinue, 2 * FRAME);
    EXPECT_TRUE(view.startShown);
    EXPECT_TRUE(view.orShown);
    EXPECT_FALSE(view.timerShown);
    EXPECT_FALSE(view.spinner);

    // LobbyMinTimeToContinue has already passed since the join. This run brings the total to
    // DelayBeforeAutoStart - StartingDelay + 0.5, which leaves StartingDelay - 0.5 before
    // STARTING, as measured below.
    Run(OnlinePacing::DelayBeforeAutoStart - OnlinePacing::StartingDelay -
        OnlinePacing::LobbyMinTimeToContinue + 0.5);
    EXPECT_EQ(view.waiting, "GameWillStartIn 6");
    const double toStarting = RunUntil(STATE::STARTING, 60.0);
    EXPECT_NEAR(toStarting, OnlinePacing::StartingDelay - 0.5, 2 * FRAME);
    EXPECT_FALSE(view.startShown);
    EXPECT_FALSE(view.orShown);
}

TEST_F(LobbyFixture, AnotherJoinTakesTheStartButtonAwayUntilItsWaitIsOver) {
    SeatPeople(2);
    PersonJoined();
    RunUntil(STATE::WAITING_BUT_CAN_START, 60.0);
    ASSERT_TRUE(view.startShown);
    lobby.SetupPlayer(2, Seat(2, true));
    PersonJoined();
    EXPECT_FALSE(view.startShown);
    EXPECT_FALSE(view.orShown);
    EXPECT_TRUE(view.spinner);
    // The second joiner brings back the whole wait, not what was left of the first one.
    const double toCanStart = RunUntil(STATE::WAITING_BUT_CAN_START, 60.0);
    EXPECT_NEAR(toCanStart, OnlinePacing::LobbyMinTimeToContinue, 2 * FRAME);
    EXPECT_TRUE(view.startShown);
}

TEST_F(LobbyFixture, TheWaitingLabelsDotsCycleWhileTheStartButtonShows) {
    SeatPeople(2);
    PersonJoined();
    RunUntil(STATE::WAITING_BUT_CAN_START, 60.0);
    std::vector<std::string> seen;
    for (int i = 0; i < 5; ++i) {
        Run(OnlinePacing::WaitLabelUpdateFrequency);
        seen.push_back(view.waiting);
    }
    // Three characters, dots or spaces, follow the key each time, so the text keeps its length.
    // The fifth sample equals the first: the cycle has four steps.
    EXPECT_EQ(seen, (std::vector<std::string>{"WaitForPlayers.  ", "WaitForPlayers.. ", "WaitForPlayers...",
                                              "WaitForPlayers   ", "WaitForPlayers.  "}));
}

TEST_F(LobbyFixture, TheStartButtonStartsTheCountdownOnlyOnTheMasterAndWhenTheRankedCheckPasses) {
    SeatPeople(2);
    PersonJoined();
    RunUntil(STATE::WAITING_BUT_CAN_START, 60.0);

    table.rankedCheckPasses = false;
    lobby.StartMultiplayerGameClick();
    EXPECT_EQ(lobby.CurrentState(), STATE::WAITING_BUT_CAN_START);

    table.rankedCheckPasses = true;
    lobby.StartMultiplayerGameClick();
    EXPECT_EQ(lobby.CurrentState(), STATE::STARTING);
    // The click sets the timers to the end of their waits as well as changing the state. The cast
    // matches the float field, so the comparison is exact.
    EXPECT_EQ(lobby.TimeSinceLastPlayerJoined, static_cast<float>(OnlinePacing::DelayBeforeAutoStart));
    EXPECT_EQ(lobby.LobbyTimer, OnlinePacing::LobbyMinTimeToContinue);
    EXPECT_TRUE(lobby.IsRoomClosed());
}

TEST_F(LobbyFixture, AClientNeverShowsOrPressesTheStartButton) {
    table.master = false;
    // The fast lobby takes the client to WAITING_BUT_CAN_START in one update, which leaves only
    // its role to keep the button hidden.
    table.fastLobby = true;
    SeatPeople(2);
    lobby.SetState(STATE::WAITING_BUT_WILL_SOON_BE_ABLE_TO_START);
    lobby.Update(FRAME);
    ASSERT_EQ(lobby.CurrentState(), STATE::WAITING_BUT_CAN_START);
    EXPECT_FALSE(view.startShown);
    EXPECT_FALSE(view.orShown);
    lobby.StartMultiplayerGameClick();
    EXPECT_EQ(lobby.CurrentState(), STATE::WAITING_BUT_CAN_START);
}

TEST_F(LobbyFixture, TheInstantLobbySkipsTheWaitsOnTheMaster) {
    table.fastLobby = true;
    SeatPeople(2);
    PersonJoined();
    lobby.Update(FRAME);
    EXPECT_EQ(lobby.CurrentState(), STATE::WAITING_BUT_CAN_START);
    lobby.StartMultiplayerGameClick();
    // A single update is enough here, so the instant lobby skips the starting countdown as well as
    // the wait for the button.
    lobby.Update(FRAME);
    EXPECT_EQ(lobby.CurrentState(), STATE::STARTED);
}

TEST_F(LobbyFixture, ARefusedStartKeepsTheLobbyStartingAndAsksEachFrame) {
    table.startAccepted = false;
    SeatPeople(4);
    RunUntil(STATE::STARTING, 60.0);
    // One second past the delay is about 8 more frames, each with its own request.
    Run(OnlinePacing::StartingDelay + 1.0);
    EXPECT_EQ(lobby.CurrentState(), STATE::STARTING);
    const int asked = table.startRequests;
    EXPECT_GT(asked, 1);
    lobby.Update(FRAME);
    EXPECT_EQ(table.startRequests, asked + 1);

    table.startAccepted = true;
    // The countdown is not run again after a refusal: the first accepted request starts the game.
    lobby.Update(FRAME);
    EXPECT_EQ(lobby.CurrentState(), STATE::STARTED);
    lobby.SetState(STATE::WAITING);
    EXPECT_EQ(lobby.CurrentState(), STATE::STARTED) << "nothing leaves STARTED";
}

TEST_F(LobbyFixture, EntriesShowOnceTheFirstRecordArrivesAndOnlyAPersonComputerChangeRestartsTheWaits) {
    lobby.ClientJoined();
    EXPECT_TRUE(view.loading);
    EXPECT_FALSE(view.entriesShown);
    // A value no reset would leave: 5 afterwards means untouched, 0 means the wait began again.
    lobby.TimeSinceLastPlayerJoined = 5.0f;
    lobby.SetupPlayer(0, Seat(0, true));
    EXPECT_FALSE(view.loading);
    EXPECT_TRUE(view.entriesShown);
    EXPECT_EQ(lobby.TimeSinceLastPlayerJoined, 5.0f) << "a first drawing is no change";

    lobby.SetupPlayer(0, Seat(0, true));
    EXPECT_EQ(lobby.TimeSinceLastPlayerJoined, 5.0f);
    lobby.StartingTimer = 1.0f;
    lobby.SetupPlayer(0, Seat(0, false));
    EXPECT_EQ(lobby.TimeSinceLastPlayerJoined, 0.0f);
    EXPECT_EQ(lobby.StartingTimer, 0.0f);
    EXPECT_FALSE(lobby.IsEntryHuman(0));

    lobby.SetupPlayer(4, Seat(4, true));
    lobby.SetupPlayer(-1, Seat(-1, true));
    // Three draws of seat 0, one of them for an unchanged player. Indices 4 and -1 lie outside the
    // seats 0 to 3 and never reach the view.
    EXPECT_EQ(view.entriesDrawn, (std::vector<int>{0, 0, 0}));
}

}  // namespace
}  // namespace zenarch
