/*
 * Drives one peer of a networked table through players leaving, a change of master, a lost room, a
 * kick and a bug report. A test seats the peer as master or client, brings the table to a state,
 * then reports the event and steps game time past the delays. Results are read from the calls
 * sent, the display, the seats and a listener that notes turns applied at this table. Two delays
 * set the waits: one second before the master acts for a leaver, and the time the disconnection
 * panel stays up.
 */
#include <fstream>
#include <sstream>

#include "game/game_event_listener.h"
#include "online/one_peer_harness.h"
#include "profile/session.h"

namespace zenarch {
namespace {

// The seats that played or passed, in order, and the card count at every trick's end.
struct TurnRecorder final : GameEventListener {
    std::function<int()> cardsInPlay;
    std::vector<int> actedSeats;
    std::vector<int> cardsAtTrickEnds;
    void OnPlay(int seat, const CardList&) override { actedSeats.push_back(seat); }
    void OnPass(int seat) override { actedSeats.push_back(seat); }
    void OnTrickEnd(int) override { cardsAtTrickEnds.push_back(cardsInPlay()); }
};

class Disconnection : public OnePeerHarness {
protected:
    Disconnection() {
        // The recorder has no link to the table, so the count reaches it as a callback. It must be
        // set before a trick ends, since calling an empty std::function throws.
        recorder.cardsInPlay = [this] { return CardsInPlay(); };
        table.SetEventListener(&recorder);
    }

    // In game state GAME, the seat of `current` to play, this peer waiting in RemoteAction.
    void WaitingForSeat(int current) {
        Deal();
        // The order matters: GAME is entered on the human's turn, then the turn is handed to the
        // wanted seat, and RemoteAction comes last, so the peer starts waiting with that seat
        // already current.
        table.SetCurrentPlayerVisualIndex(GameManagerScript::LOCAL_HUMAN_PLAYER_VISUAL_INDEX);
        table.SetGameState(GameState::GAME);  // the human's turn: nothing moves by itself
        table.SetCurrentPlayerVisualIndex(table.GetLocalVisualIndex(current));
        online.SetMultiplayerState(MultiPlayerState::RemoteAction);
    }
    // The seat of `gameIndex` played or passed: sent to the room by this peer, or applied here.
    bool Acted(int gameIndex) const {
        // A networked turn may leave only a sent call, an offline turn only an entry in the
        // recorder, so both are looked at. Neither is cleared here, so the answer stays true once
        // the seat has acted.
        const bool sent = !service.SentFor("SyncPlayCard", gameIndex).empty() ||
                          !service.SentFor("SyncPlayerPass", gameIndex).empty();
        return sent || std::find(recorder.actedSeats.begin(), recorder.actedSeats.end(), gameIndex) !=
                           recorder.actedSeats.end();
    }
    // Plays the offline table to the end of its game, within a bound of game time.
    bool FinishesOffline(double seconds = 900.0) {
        for (double t = 0; t < seconds; t += FRAME) {
            // Checked before StartNextRound: a finished game also rests in SCORE and would
            // otherwise be asked for another round.
            if (table.IsGameOver() && table.CurrentGameState() == GameState::SCORE) return true;
            if (table.CurrentGameState() == GameState::SCORE) table.StartNextRound();
            // The human's received cards are acknowledged on the exchange panel.
            if (table.CurrentGameState() == GameState::CARDS_EXCHANGE) table.ValidateCardExchange();
            context.Tick(FRAME);
        }
        return false;
    }

    TurnRecorder recorder;
};

TEST_F(Disconnection, ALobbyLeaverFreesHisSeatForTheNextJoiner) {
    SitAt(0, true);
    table.SetGameState(GameState::LOBBY);
    online.SetMultiplayerState(MultiPlayerState::Lobby);
    online.ClientsToSync.push_back(9);
    online.OnPlayerLeft(9);  // queued, never seated: no more seating tries
    EXPECT_TRUE(online.ClientsToSync.empty());
    online.OnPlayerLeft(42);  // nobody's seat
    // The seat keeps its game index but loses its player and network id, which frees it for a
    // joiner.
    Leave(2);
    EXPECT_FALSE(SeatOf(2).IsHuman());
    EXPECT_EQ(SeatOf(2).NetworkId(), -1);
    EXPECT_EQ(SeatOf(2).GameIndex(), 2);
    EXPECT_TRUE(SeatOf(1).IsHuman());
    EXPECT_TRUE(SeatOf(3).IsHuman());
    EXPECT_NE(online.Lobby().CurrentState(), LobbyManagerScript::STATE::WAITING);
    Leave(1);
    Leave(3);  // the master alone: the lobby waits again, its room open
    EXPECT_EQ(online.Lobby().CurrentState(), LobbyManagerScript::STATE::WAITING);
    // Two seconds outlast the one-second delay, so a leaver queued for the master would have led
    // to calls by now.
    Seconds(2.0);
    EXPECT_TRUE(online.DisconnectedPlayerToHandle.empty());
    EXPECT_TRUE(service.sent.empty());
}

TEST_F(Disconnection, OneSecondAfterALeaverTheMasterPerformsWhatHeStillOwedOnce) {
    struct Case {
        MultiPlayerState state;
        bool ready;
        const char* owed;  // the call sent for the leaver's seat, or none
    };
    // Ready means the leaver had already done his part, so nothing is owed. SyncRoundData owes
    // nothing even when he was not ready.
    const std::vector<Case> cases = {
        {MultiPlayerState::SyncExchange, false, "SyncCardExchange"},
        {MultiPlayerState::SyncExchange, true, nullptr},
        {MultiPlayerState::ValidateExchange, false, "SyncClientReadyToStart"},
        {MultiPlayerState::ValidateExchange, true, nullptr},
        {MultiPlayerState::StartRound, false, "SyncClientReadyToStart"},
        {MultiPlayerState::StartRound, true, nullptr},
        {MultiPlayerState::NextRound, false, "SyncClientReadyForNextRound"},
        {MultiPlayerState::NextRound, true, nullptr},
        {MultiPlayerState::SyncRoundData, false, nullptr},
    };
    SitAt(0, true);
    Deal();
    for (const Case& c : cases) {
        const std::string what = std::string(MultiPlayerStateName(c.state)) + (c.ready ? " ready" : "");
        // The case before left this seat to the computer, so the human, the full room and an empty
        // call list are restored first.
        Seat(2, true);
        service.room.actors = {1, 2, 3, 4};
        service.sent.clear();
        // Paired cases share a state and do not enter it twice. The ready flag and the cards are
        // set after the change, so entering the state cannot overwrite them.
        if (online.CurrentMpState() != c.state) online.SetMultiplayerState(c.state);
        GorlakPlayerScript& leaver = SeatOf(2);
        leaver.IsReadyToContinue = c.ready;
        leaver.CardsToExchange = leaver.Hand.GetRange(0, 2);
        const std::vector<std::string> owedCalls = {"SyncCardExchange", "SyncClientReadyToStart",
                                                    "SyncClientReadyForNextRound"};
        // Counts calls of all three kinds, so a wrong kind or a repeat shows as well as the right
        // one.
        auto owedSent = [&] {
            std::size_t count = 0;
            for (const std::string& method : owedCalls) count += service.SentFor(method, 2).size();
            return count;
        };
        Leave(2);
        EXPECT_FALSE(leaver.IsHuman()) << what;
        // 0.8 seconds are still short of the delay; with 0.4 more, 1.2 seconds have passed.
        Seconds(0.8);
        EXPECT_EQ(owedSent(), 0u) << what;
        Seconds(0.4);
        online.MasterHandleExpectedActionForDisconnectedPlayer();  // the queue is empty by now
        EXPECT_EQ(owedSent(), c.owed ? 1u : 0u) << what;
        if (!c.owed) continue;
        const auto sent = service.SentFor(c.owed, 2);
        ASSERT_EQ(sent.size(), 1u) << what;
        EXPECT_EQ(sent[0].target, room::Target::AllViaServer) << what;
        if (c.state != MultiPlayerState::SyncExchange) continue;
        // The cards the computer player chose for the seat when the exchange began.
        const auto* record = std::get_if<room::Record>(&sent[0].args.at(1));
        ASSERT_NE(record, nullptr);
        const auto cards = WireFormat::DeserializeListCard(record->bytes);
        ASSERT_TRUE(cards);
        EXPECT_EQ(cards->ToString(), leaver.CardsToExchange.ToString());
    }
}

TEST_F(Disconnection, ALeaverWhoseTurnItIsIsPlayedByTheMasterAsAComputer) {
    SitAt(0, true);
    WaitingForSeat(2);
    Leave(2);
    EXPECT_FALSE(Acted(2));
    // Just past the one-second delay; the check before it shows that the master does not play the
    // seat at once.
    Seconds(1.1);
    EXPECT_TRUE(Acted(2));
}

TEST_F(Disconnection, OnAClientALeaverOnlyBecomesAComputerSeat) {
    SitAt(1, false);
    WaitingForSeat(2);
    Leave(2);
    EXPECT_FALSE(SeatOf(2).IsHuman());
    EXPECT_TRUE(online.DisconnectedPlayerToHandle.empty());
    Seconds(2.0);
    EXPECT_TRUE(service.sent.empty());
    EXPECT_FALSE(Acted(2));  // the master's calls will say what the seat did
}

TEST_F(Disconnection, TheNewMasterSendsItsDeckWhileTheRoundWaitsForOne) {
    SitAt(1, false);
    online.SetMultiplayerState(MultiPlayerState::SyncRoundData);
    // This peer needs a deck of its own to send, since the master it was waiting for has left.
    context.Get<Deck>().Init(context.Random());
    Leave(0);
    service.room.master = service.localActor;
    // Any value but zero would do: it makes the reset by the callback visible.
    online.TimeSinceLastNetworkEvent = 3.0f;
    online.OnMasterSwitched(service.localActor);
    EXPECT_EQ(online.TimeSinceLastNetworkEvent, 0.0f);
    const auto decks = service.SentTo("SyncRoundData");
    ASSERT_EQ(decks.size(), 1u);
    const auto* bytes = std::get_if<std::vector<std::uint8_t>>(&decks[0].args.at(0));
    ASSERT_NE(bytes, nullptr);
    // Equal text means the same cards in the same order, so the room gets the very deck this peer
    // holds.
    EXPECT_EQ(CardList::FromBytes(*bytes).ToString(), context.Get<Deck>().Cards().ToString());
}

TEST_F(Disconnection, TheNewMasterMidTrickPlaysTheComputerSeatWhoseTurnItIs) {
    SitAt(1, false);
    Seat(3, false);
    WaitingForSeat(0);
    Leave(0);  // the master: his seat is a computer's now
    service.room.master = service.localActor;
    online.OnMasterSwitched(service.localActor);
    // The queue holds visual indexes, and their order is not part of the rule, so both lists are
    // sorted before the comparison.
    std::vector<int> queued(online.DisconnectedPlayerToHandle.begin(),
                            online.DisconnectedPlayerToHandle.end());
    std::sort(queued.begin(), queued.end());
    std::vector<int> computers{table.GetLocalVisualIndex(0), table.GetLocalVisualIndex(3)};
    std::sort(computers.begin(), computers.end());
    EXPECT_EQ(queued, computers);
    // Both entries are worked off, but an entry leads to a play only for the seat whose turn it
    // is.
    Seconds(1.1);
    EXPECT_TRUE(online.DisconnectedPlayerToHandle.empty());
    EXPECT_TRUE(Acted(0));
    EXPECT_FALSE(Acted(3));  // not his turn
}

TEST_F(Disconnection, ALostRoomInTheLobbyShowsTheJoiningErrorThenGoesOffline) {
    SitAt(1, false);
    table.SetGameState(GameState::LOBBY);
    online.SetMultiplayerState(MultiPlayerState::Lobby);
    service.connected = false;
    online.OnDisconnected(room::DisconnectCause::ClientTimeout);
    EXPECT_EQ(online.Lobby().CurrentState(), LobbyManagerScript::STATE::NONE);
    EXPECT_FALSE(display.lobbyShown);
    // The lobby has no game to go on with, so the joining error replaces the disconnection panel,
    // and the offline switch waits until the panel time is over.
    EXPECT_FALSE(display.joiningError.empty());
    EXPECT_FALSE(display.disconnectedPanel);
    EXPECT_FALSE(table.ContinueGameOffline);
    Seconds(online.DisconnectedPanelTime + 0.1);
    EXPECT_TRUE(table.ContinueGameOffline);
    EXPECT_TRUE(online.HasSwitchedToOffline());
}

TEST_F(Disconnection, ALostRoomMidTrickGoesOnOfflineToTheEndOfTheGameWithEveryCard) {
    SitAt(0, true);
    WaitingForSeat(2);
    table.DebugAutoPlay = true;  // the computer plays the human's cards too, offline
    service.connected = false;
    online.OnDisconnected(room::DisconnectCause::ServerTimeout);
    EXPECT_TRUE(table.ContinueGameOffline);
    EXPECT_TRUE(display.disconnectedPanel);
    // The offline game is already decided on, but the table does not move while the panel is up.
    EXPECT_FALSE(Acted(2));
    Seconds(online.DisconnectedPanelTime + 0.1);
    EXPECT_FALSE(display.disconnectedPanel);
    EXPECT_EQ(online.CurrentMpState(), MultiPlayerState::None);
    // The remote seats must become computers, or the game would wait for players who can no longer
    // answer.
    for (int g = 1; g < 4; ++g) EXPECT_FALSE(SeatOf(g).IsHuman()) << g;
    EXPECT_TRUE(Acted(2));
    const bool finished = FinishesOffline();
    // On failure up to 30 of the latest log lines are printed. The size is compared first because
    // the subtraction is unsigned: 45 lines start at 15, 12 lines at 0.
    if (!finished)
        for (std::size_t i = log.size() > 30 ? log.size() - 30 : 0; i < log.size(); ++i)
            ADD_FAILURE() << log[i];
    ASSERT_TRUE(finished) << GameStateName(table.CurrentGameState());
    EXPECT_EQ(table.GameScores().size(), 5u);
    // Without this the loop below would pass on an empty list. A total of 52 at a trick's end
    // means the switch neither lost nor doubled a card.
    ASSERT_FALSE(recorder.cardsAtTrickEnds.empty());
    for (const int cards : recorder.cardsAtTrickEnds) EXPECT_EQ(cards, 52);
    EXPECT_TRUE(service.sent.empty());
}

// The rehearsal of development builds loses the room on entering its game state, as for real.
TEST_F(Disconnection, ARehearsedDisconnectionIsHandledAsARealLoss) {
    SitAt(1, false);
    // Set before WaitingForSeat, because entering GAME is what triggers the loss; the test itself
    // reports no disconnection.
    Session::Current(context).DebugDisconnectedGameState = static_cast<int>(GameState::GAME);
    WaitingForSeat(2);
    EXPECT_FALSE(service.connected);
    EXPECT_TRUE(table.ContinueGameOffline);
    EXPECT_TRUE(display.disconnectedPanel);
    Seconds(online.DisconnectedPanelTime + 0.1);
    EXPECT_TRUE(online.HasSwitchedToOffline());
}

TEST_F(Disconnection, OnlyTheMasterEjectsAndTheEjectedTableStaysOnItsPanel) {
    SitAt(2, false);
    WaitingForSeat(3);
    room::CallInfo kick;
    kick.method = "Kick";
    kick.target = room::Target::Actor;
    // A kick from a client is ignored. The same call from the master stops the peer and leaves the
    // room once.
    kick.sender = ActorOf(3);  // a client
    online.Kick(kick);
    EXPECT_FALSE(online.IsStopped());
    EXPECT_TRUE(service.connected);
    kick.sender = service.room.master;
    online.Kick(kick);
    EXPECT_TRUE(online.IsStopped());
    EXPECT_TRUE(display.disconnectedPanel);
    EXPECT_FALSE(service.connected);
    EXPECT_EQ(service.leaves, 1);
    // Longer than the panel time, after which a lost room would go on offline; an ejected table
    // does not.
    Seconds(online.DisconnectedPanelTime + 1.0);
    EXPECT_FALSE(table.ContinueGameOffline);
    EXPECT_TRUE(display.disconnectedPanel);
}

TEST_F(Disconnection, TheBackKeyInTheLobbyLeavesTheRoomForTheMenusNotForAnOfflineGame) {
    SitAt(1, false);
    table.SetGameState(GameState::LOBBY);
    online.SetMultiplayerState(MultiPlayerState::Lobby);
    table.BackKeyPressed();
    EXPECT_FALSE(service.connected);
    // The wait covers the panel time, so an offline switch still pending after the back key would
    // show.
    Seconds(online.DisconnectedPanelTime + 1.0);
    EXPECT_FALSE(online.HasSwitchedToOffline());
    EXPECT_TRUE(display.joiningError.empty());
}

TEST_F(Disconnection, ABugReportIsSaidAndKeptInTheDataFolder) {
    SitAt(0, true);
    Deal();
    online.BugReportClick();
    online.BugReportClick();
    EXPECT_EQ(display.messages, (std::vector<std::string>{"BugWasReported", "BugWasReported"}));
    EXPECT_TRUE(Logged("Custom error BugReport: Player think have a bug"));
    // The reports are numbered, so the second click keeps the first file.
    const auto first = folder.Path() / "bug-reports" / "bug-report-1.txt";
    ASSERT_TRUE(std::filesystem::exists(first));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "bug-reports" / "bug-report-2.txt"));
    std::stringstream text;
    text << std::ifstream(first).rdbuf();
    // Seat 3 is not the local seat, so the report covers another player's name and hand as well.
    EXPECT_NE(text.str().find(SeatOf(3).Name()), std::string::npos);
    EXPECT_NE(text.str().find(SeatOf(3).Hand.ToString()), std::string::npos);
}

}  // namespace
}  // namespace zenarch
