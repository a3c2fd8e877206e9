/*
 * Tests how a peer reacts when the room falls silent during a turn, and how it takes in the
 * snapshot meant to get a stalled game going again. One real peer runs on a harness whose service
 * records what is sent, and time passes only through frames. The Watchdog tests idle past two
 * limits: the master sends a snapshot at the first and a kick at the second, while a client can
 * only eject itself. The TrickSnapshot tests hand such a snapshot straight to the receiving peer
 * and look at its table afterwards.
 */
#include <functional>

#include "online/one_peer_harness.h"
#include "online/pli_data_check.h"

namespace zenarch {
namespace {

class Watchdog : public OnePeerHarness {
protected:
    Watchdog() {
        // The tests stop just before and just after these limits: the first brings the snapshot,
        // the second the ejection.
        online.WaitingTimeSinceLastNetworkEvent = 2.0f;
        online.MaxWaitingTimeSinceLastNetworkEvent = 4.0f;
    }

    // In game state GAME with the seat of `current` to play and this peer in `state`.
    void InGame(int current, MultiPlayerState state) {
        Deal();
        table.SetCurrentPlayerVisualIndex(GameManagerScript::LOCAL_HUMAN_PLAYER_VISUAL_INDEX);
        table.SetGameState(GameState::GAME);  // the human's turn: nothing moves by itself
        // The turn moves to the wanted seat only once the game state is set. `current` is a game
        // index, which has to be translated into this peer's own view of the table.
        table.SetCurrentPlayerVisualIndex(table.GetLocalVisualIndex(current));
        online.SetMultiplayerState(state);
        // Starts the count at zero so that the idle times in the tests compare directly with the
        // limits.
        online.TimeSinceLastNetworkEvent = 0.0f;
    }
    // Frames for `seconds` with nothing heard from the room.
    void IdleFor(double seconds) { Frames(static_cast<int>(seconds / FRAME + 0.5)); }
};

TEST_F(Watchdog, TheMasterSendsTheStalledPlayerASnapshotOnceThenEjectsHim) {
    SitAt(0, true);
    InGame(2, MultiPlayerState::RemoteAction);
    // Seat 1 laid a card: it is on the trick and, as on every live table, on the played pile.
    const CardRef laid = SeatOf(1).Hand[0];
    // The card leaves the hand as it joins the pile, so each card still exists once. The soundness
    // check on the sent data below depends on that.
    SeatOf(1).Hand.Remove(laid);
    context.Get<Deck>().PlayedCards().Add(laid);
    table.TakePliSnapshot(CardList{laid});
    IdleFor(1.9);
    EXPECT_TRUE(service.SentTo("SyncPliData").empty());
    EXPECT_FALSE(display.networkSign);
    // 2.1 seconds in total, just past the first limit.
    IdleFor(0.2);
    const auto snapshots = service.SentTo("SyncPliData");
    ASSERT_EQ(snapshots.size(), 1u);
    EXPECT_EQ(snapshots[0].target, room::Target::Actor);
    EXPECT_EQ(snapshots[0].actor, ActorOf(2));
    const auto* record = std::get_if<room::Record>(&snapshots[0].args.at(0));
    ASSERT_NE(record, nullptr);
    const auto data = WireFormat::DeserializePliData(record->bytes, 4);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->TargetGameIndex, 2);
    EXPECT_EQ(data->PlayersHand[2].Count(), 13);
    EXPECT_EQ(data->PliCards.Count(), 1);
    EXPECT_TRUE(data->PlayedCards.IsEmpty());  // the trick travels once
    // What the master sends must pass the same check that the soundness tests apply to a snapshot
    // for seat 2.
    EXPECT_EQ(PliDataFault(*data, 4, 2), std::nullopt);
    EXPECT_TRUE(display.networkSign);
    // At 3.9 seconds there is still just one snapshot and no kick; the next step goes to 4.2, past
    // the second limit.
    IdleFor(1.8);
    EXPECT_EQ(service.SentTo("SyncPliData").size(), 1u);
    EXPECT_TRUE(service.SentTo("Kick").empty());
    IdleFor(0.3);
    const auto kicks = service.SentTo("Kick");
    ASSERT_EQ(kicks.size(), 1u);
    EXPECT_EQ(kicks[0].actor, ActorOf(2));
    EXPECT_TRUE(Logged("Custom error TIMEOUT"));
    // The kick restarts the watch: the count is far below the 4.2 seconds waited, and the mark of
    // an earlier reaction is cleared.
    EXPECT_LT(online.TimeSinceLastNetworkEvent, 1.0f);
    EXPECT_FALSE(online.SinceReactToWaiting);
}

TEST_F(Watchdog, NeverKicksOrSnapshotsASeatWithoutAPlayerInTheRoom) {
    SitAt(0, true);
    Seat(1, false);                               // a computer seat
    std::erase(service.room.actors, ActorOf(3));  // a person no longer in the room
    for (const int current : {1, 3}) {
        InGame(current, MultiPlayerState::RemoteAction);
        // Long enough to pass both limits, so a snapshot or a kick would have been sent if this
        // seat could get one.
        IdleFor(4.3);
        EXPECT_TRUE(service.SentTo("Kick").empty()) << current;
        EXPECT_TRUE(service.SentTo("SyncPliData").empty()) << current;
    }
}

TEST_F(Watchdog, AClientEjectsItselfOnlyWhenItIsTheBlockedPlayer) {
    SitAt(1, false);
    InGame(2, MultiPlayerState::Animation);
    IdleFor(4.3);
    EXPECT_FALSE(online.IsStopped());
    EXPECT_TRUE(service.connected);

    // Only the player to move changes, and the state stays Animation. The different outcome
    // therefore comes from whose turn it is.
    table.SetCurrentPlayerVisualIndex(GameManagerScript::LOCAL_HUMAN_PLAYER_VISUAL_INDEX);
    IdleFor(4.3);
    EXPECT_TRUE(online.IsStopped());
    EXPECT_TRUE(display.disconnectedPanel);
    EXPECT_FALSE(service.connected);
    EXPECT_TRUE(Logged("FATAL Auto eject because I'm locked !"));
    // Ejected, the table does not go on offline: it stays on the panel.
    Seconds(online.DisconnectedPanelTime + 1.0);
    EXPECT_FALSE(table.ContinueGameOffline);
    EXPECT_TRUE(display.disconnectedPanel);
}

TEST_F(Watchdog, WatchesOnlyTheTurnsOfAGame) {
    SitAt(0, true);
    Deal();
    // With this same state the master sent a snapshot and a kick in the first test, so here it is
    // the game state that holds them back.
    online.SetMultiplayerState(MultiPlayerState::RemoteAction);
    IdleFor(6.0);                                       // still INIT_MASTER
    EXPECT_GT(online.TimeSinceLastNetworkEvent, 4.0f);  // idle time grows in every state
    EXPECT_TRUE(service.sent.empty());
    EXPECT_TRUE(service.connected);
}

// ---- The trick snapshot, on the peer at game index 1 ----

class TrickSnapshot : public OnePeerHarness {
protected:
    TrickSnapshot() {
        SitAt(1, false);
        Deal();
        table.SetGameState(GameState::GAME);  // seat 1 leads: the human's turn waits
        online.SetMultiplayerState(MultiPlayerState::RemoteAction);
        // Serves as a marker: an accepted snapshot sets it to 0, while a refused one leaves it at
        // 5.
        online.TimeSinceLastNetworkEvent = 5.0f;
    }

    // The master's table: seat 0 laid two cards, seat 3 one that is on the trick, seat 2 passed.
    PliData MastersSnapshot() {
        PliData data;
        for (int g = 0; g < 4; ++g) data.PlayersHand.push_back(SeatOf(g).Hand);
        // The played cards and the trick are taken from the hands before those are shortened. The
        // total stays at 52: hands of 11, 13, 13 and 12, two cards played and one on the trick.
        data.PlayedCards = data.PlayersHand[0].GetRange(0, 2);
        data.PlayersHand[0] = data.PlayersHand[0].GetRange(2, 11);
        data.PliCards = data.PlayersHand[3].GetRange(0, 1);
        data.PlayersHand[3] = data.PlayersHand[3].GetRange(1, 12);
        data.TargetGameIndex = 1;
        data.PassedPlayers = {2};
        data.Ranks = {-1, -1, -1, -1};
        data.IsRevolution = true;
        return data;
    }
    room::CallInfo CallFrom(int sender, const PliData& data) {
        room::CallInfo call;
        // Senders are actor numbers, not seats: in these tests the master is 1 and this peer, at
        // seat 1, is 2.
        call.sender = sender;
        call.target = room::Target::Actor;
        call.method = "SyncPliData";
        call.args.push_back(*service.Codecs().Make(data));
        call.records.emplace_back(data);
        return call;
    }
};

TEST_F(TrickSnapshot, IsRefusedUnlessSoundFromTheMasterForThisSeatWhileItWaits) {
    struct Case {
        const char* what;
        std::function<void(PliData&)> spoil;
        // The defaults describe an acceptable call, from the master to a waiting peer, so each
        // case departs from it in one respect.
        int sender = 1;
        MultiPlayerState state = MultiPlayerState::RemoteAction;
    };
    const std::vector<Case> cases = {
        {"from a client", [](PliData&) {}, 3},
        {"from this peer", [](PliData&) {}, 2},
        {"for another seat", [](PliData& d) { d.TargetGameIndex = 2; }},
        {"a card twice", [](PliData& d) { d.PlayersHand[2].Add(d.PliCards[0]); }},
        {"a card lost", [](PliData& d) { d.PlayersHand[2] = d.PlayersHand[2].GetRange(1, 12); }},
        {"a finisher twice",
         [](PliData& d) {
             d.Ranks = {0, 0, -1, -1};
         }},
        {"while this peer plays", [](PliData&) {}, 1, MultiPlayerState::LocalAction},
    };
    const CardList handBefore = SeatOf(1).Hand;
    for (const Case& c : cases) {
        // Only the last case needs another state.
        if (c.state != online.CurrentMpState()) online.SetMultiplayerState(c.state);
        PliData data = MastersSnapshot();
        c.spoil(data);
        online.SyncPliData(CallFrom(c.sender, data));
        // An applied snapshot would leave seat 0 with 11 cards and put one on the trick, so these
        // checks reveal even a partial change.
        EXPECT_EQ(SeatOf(0).Hand.Count(), 13) << c.what;
        EXPECT_EQ(SeatOf(1).Hand.ToString(), handBefore.ToString()) << c.what;
        EXPECT_TRUE(table.PliCards().IsEmpty()) << c.what;
        EXPECT_EQ(online.TimeSinceLastNetworkEvent, 5.0f) << c.what;  // a refused call is no progress
        // Back to waiting, so that the call without arguments below is not refused because of the
        // state.
        if (c.state != MultiPlayerState::RemoteAction)
            online.SetMultiplayerState(MultiPlayerState::RemoteAction);
    }
    room::CallInfo empty = CallFrom(1, MastersSnapshot());
    empty.args.clear();
    empty.records.clear();
    online.SyncPliData(empty);
    EXPECT_EQ(online.TimeSinceLastNetworkEvent, 5.0f);
}

TEST_F(TrickSnapshot, FromTheMasterReplacesTheTrickAndEveryHandKeepingEveryCard) {
    // Moves the turn away from this peer first; otherwise the check that the snapshot brings it
    // back would prove nothing.
    table.SetCurrentPlayerVisualIndex(2);
    const PliData data = MastersSnapshot();
    online.SyncPliData(CallFrom(1, data));
    EXPECT_EQ(online.TimeSinceLastNetworkEvent, 0.0f);
    EXPECT_EQ(SeatOf(0).Hand.Count(), 11);
    EXPECT_EQ(SeatOf(3).Hand.Count(), 12);
    EXPECT_EQ(table.PliCards().ToString(), data.PliCards.ToString());
    // The trick lies on top of the played pile, as on the master's table.
    EXPECT_EQ(context.Get<Deck>().PlayedCards().Count(), 3);
    EXPECT_TRUE(SeatOf(2).Passed);
    EXPECT_FALSE(SeatOf(0).Passed);
    EXPECT_TRUE(table.IsRevolution());
    // The snapshot's target is seat 1, this peer's own, so the turn comes to the local player.
    EXPECT_EQ(table.CurrentPlayerVisualIndex(), GameManagerScript::LOCAL_HUMAN_PLAYER_VISUAL_INDEX);
    EXPECT_TRUE(table.TurnWasAlreadyJumped());
    // The trick holds a single card, so one card has to be played on it.
    EXPECT_EQ(table.CurrentPliCardToPlayCount(), 1);
    // The hands hold 49 cards and the pile 3. The trick is already part of the pile and must not
    // be counted again.
    EXPECT_EQ(CardsInPlay(), 52);
    EXPECT_TRUE(Logged("<-- Synchonisation Pli Data"));
}

}  // namespace
}  // namespace zenarch
