/*
 * Runs several clients against an in-process RoomHub and checks calls, departures, mastership,
 * ownership and streams as the peers saw them. Time moves only when a test steps it: a step
 * services each peer at the hub's current time and then advances the hub, and tests repeat steps
 * for a set time or until a condition holds. Room lets peers in one at a time, so peers[i] is
 * actor i + 1 in the room it fills. The two tests at the end build a hub of their own and step it
 * by hand.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/app_context.h"
#include "platform/room/room_hub.h"
#include "room_test_peer.h"

namespace zenarch::room::test {
namespace {

// Seconds of hub time per step, so the default five seconds of RunUntil are about 250 steps.
constexpr double kStep = 0.02;

class HubTest : public ::testing::Test {
protected:
    HubTest() : random(7), hub(Settings(), &random) {}

    static HostSettings Settings() {
        HostSettings s;
        s.rules = {{"AllowToPlayEqualCard", true}, {"AllowRevolution", true}};
        return s;
    }

    Peer& Add(const std::string& version = "1.03") {
        // Held by pointer because Add returns a reference and each Peer registers its own address
        // with its client; growing the vector moves the pointers and leaves the peers where they
        // are.
        peers.push_back(std::make_unique<Peer>(hub.MakeClient()));
        peers.back()->client->Connect(version);
        return *peers.back();
    }
    void Step() {
        // Clients go first, so what they send is there when the hub advances; what the hub answers
        // is read in the next step at the earliest.
        for (auto& p : peers) p->client->Service(hub.Now());
        hub.Advance(kStep);
    }
    // Steps until `done` (bounded: a broken rule fails the test instead of hanging it).
    bool RunUntil(const std::function<bool()>& done, double seconds = 5.0) {
        for (double t = 0; t < seconds; t += kStep) {
            // Asked before stepping, so a condition that already holds costs no hub time.
            if (done()) return true;
            Step();
        }
        // The loop ends on a step, so the condition gets one last look here.
        return done();
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += kStep) Step();
    }
    // n peers in one room of level 0, the first one its master.
    void Room(int n) {
        for (int i = 0; i < n; ++i) {
            Peer& p = Add();
            // Waiting for each peer before adding the next is what ties actor numbers to the order
            // of `peers`.
            ASSERT_TRUE(RunUntil([&] { return p.connected; }));
            JoinGame(p, 0);
            ASSERT_TRUE(RunUntil([&] { return p.InRoom(); }));
        }
        // The first peer must also have heard of the last arrival; without this wait a test could
        // start while its player list is one short.
        ASSERT_TRUE(RunUntil([&] { return peers.front()->client->Room().actors.size() == std::size_t(n); }));
    }

    // Declared before `hub`, which is given its address, so it is built first and destroyed last.
    RandomSource random;
    RoomHub hub;
    // Declared last, so the clients are destroyed before the hub that made them.
    std::vector<std::unique_ptr<Peer>> peers;
};

TEST_F(HubTest, AllViaServerCallsKeepOneOrderAcrossLinksOfDifferentDelays) {
    Room(4);
    // Peers 0 to 3 get 0, 10, 20 and 30 ms, so their calls travel at different speeds.
    for (int i = 0; i < 4; ++i) hub.SetDelay(*peers[i]->client, 0.01 * i, 0.05);
    // No step is taken in between, so all 80 calls are made at one moment of hub time. The values
    // are unique and rise for each sender: peer 2 sends 2, 6, 10 and so on.
    for (int round = 0; round < 20; ++round)
        for (int i = 0; i < 4; ++i) ASSERT_TRUE(peers[i]->Note(Target::AllViaServer, round * 4 + i));
    ASSERT_TRUE(RunUntil([&] {
        // 20 rounds of 4 calls make 80 for each peer, its own included, since AllViaServer comes
        // back to the sender too.
        for (auto& p : peers)
            if (p->calls.size() < 80) return false;
        return true;
    }));
    const auto reference = NotesOf(*peers[0]);
    for (auto& p : peers) {
        EXPECT_EQ(NotesOf(*p), reference);
        // The numbers must run from 1 to 80 without a gap or a repeat, on each peer alike.
        for (std::size_t k = 0; k < p->calls.size(); ++k) EXPECT_EQ(p->calls[k].sequence, k + 1);
    }
    // Each sender's calls keep the order it sent them in.
    for (int sender = 1; sender <= 4; ++sender) {
        int last = -1;
        for (auto [s, v] : reference)
            if (s == sender) {
                EXPECT_GT(v, last);
                last = v;
            }
    }
}

TEST_F(HubTest, CallsToOthersAndToOneActorReachOnlyTheirTargets) {
    Room(3);
    peers[0]->Note(Target::Others, 1);
    // Actor 3 is peers[2], who therefore receives both calls, while peers[1] gets only the first.
    peers[1]->Note(Target::Actor, 2, 3);
    // A fixed run and not RunUntil, because the test must also show that nothing extra arrives.
    Run(0.2);
    EXPECT_TRUE(peers[0]->calls.empty());
    ASSERT_EQ(peers[1]->calls.size(), 1u);
    EXPECT_EQ(peers[1]->calls[0].sender, 1);
    ASSERT_EQ(peers[2]->calls.size(), 2u);
    EXPECT_EQ(NotesOf(*peers[2]), (std::vector<std::pair<int, int>>{{1, 1}, {2, 2}}));
}

TEST_F(HubTest, DroppedPeerIsSeenLeavingAfterTheIdleTimeOut) {
    Room(2);
    hub.Drop(*peers[1]->client);
    // Five seconds of silence must not yet count as leaving; the next wait allows seven more.
    Run(5.0);
    EXPECT_FALSE(peers[0]->Saw("left 2"));
    ASSERT_TRUE(RunUntil([&] { return peers[0]->Saw("left 2"); }, 7.0));
    // The dropped client gets no word from the server and has to notice by itself, hence
    // ClientTimeout as the cause.
    ASSERT_TRUE(RunUntil([&] { return peers[1]->ended; }, 3.0));
    EXPECT_EQ(peers[1]->cause, DisconnectCause::ClientTimeout);
}

TEST_F(HubTest, BackgroundAllowanceKeepsASilentPeerUntilItEnds) {
    Room(2);
    peers[1]->client->SetBackground(true);
    // Gives the background notice a step to go out before the link falls silent.
    Step();
    hub.Drop(*peers[1]->client);
    // Well past the 12 seconds at most within which a dropped peer without the allowance is seen
    // leaving.
    Run(30.0);
    EXPECT_FALSE(peers[0]->Saw("left 2"));
    ASSERT_TRUE(RunUntil([&] { return peers[0]->Saw("left 2"); }, 20.0));
}

TEST_F(HubTest, CutPeerIsSeenLeavingAtOnceAndTheMasterMovesOn) {
    Room(3);
    hub.Cut(*peers[0]->client);
    // 0.2 seconds is about ten steps, far too short for the idle time-out, so the departure must
    // come from the cut itself.
    ASSERT_TRUE(RunUntil([&] { return peers[1]->Saw("master 2") && peers[2]->Saw("master 2"); }, 0.2));
    EXPECT_TRUE(peers[1]->Saw("left 1"));
    EXPECT_TRUE(peers[0]->ended);
    EXPECT_EQ(peers[0]->cause, DisconnectCause::ClosedByServer);
    EXPECT_TRUE(peers[1]->client->IsMaster());
}

TEST_F(HubTest, ARoomIsRemovedWhenItsLastPlayerLeaves) {
    Room(2);
    EXPECT_EQ(hub.Host().Stats().rooms, 1u);
    peers[0]->client->LeaveRoom();
    ASSERT_TRUE(RunUntil([&] { return peers[0]->Saw("left-room"); }));
    // Actor 2 is still inside, so the room has to stay.
    EXPECT_EQ(hub.Host().Stats().rooms, 1u);
    hub.Cut(*peers[1]->client);
    Step();
    EXPECT_EQ(hub.Host().Stats().rooms, 0u);
    // The one who left is back in the lobby and may make a room again.
    JoinGame(*peers[0], 0);
    ASSERT_TRUE(RunUntil([&] { return peers[0]->InRoom(); }));
    // Number 1 again shows that this is a new room whose count starts afresh.
    EXPECT_EQ(peers[0]->client->LocalActor(), 1);
}

TEST_F(HubTest, OnlyTheMasterChangesTheRoomAndAClosedRoomTakesNobody) {
    Room(2);
    // Actor 2 is not the master: the request is answered with a refusal and the room stays open.
    peers[1]->client->SetRoomFlags(false, true);
    ASSERT_TRUE(RunUntil([&] { return peers[1]->refusals == 1; }));
    EXPECT_TRUE(peers[0]->client->Room().open);
    peers[0]->client->SetRoomFlags(false, true);
    ASSERT_TRUE(RunUntil([&] { return !peers[1]->client->Room().open; }));
    Peer& late = Add();
    ASSERT_TRUE(RunUntil([&] { return late.connected; }));
    // The level matches but the room is closed, so the random join falls back to creating one,
    // hence the "created" event and the different name.
    JoinGame(late, 0);
    ASSERT_TRUE(RunUntil([&] { return late.InRoom(); }));
    EXPECT_TRUE(late.Saw("created"));
    EXPECT_NE(late.client->Room().name, peers[0]->client->Room().name);
}

TEST_F(HubTest, StreamsGoFromTheOwnerAtTheSerializationRateAndFollowOwnership) {
    Room(2);
    // Both watch object 9 with different bytes, so the data read shows who wrote it.
    peers[0]->Watch(9, {1});
    peers[1]->Watch(9, {2});
    Run(1.0);
    // The master owns what nobody was handed: its writes, three a second, reach the other.
    EXPECT_GE(peers[1]->streamReads.size(), 2u);
    EXPECT_LE(peers[1]->streamReads.size(), 4u);
    EXPECT_TRUE(peers[0]->streamReads.empty());
    ASSERT_TRUE(peers[0]->client->TransferOwnership(9, 2));
    ASSERT_TRUE(
        RunUntil([&] { return peers[0]->client->OwnerOf(9) == 2 && peers[1]->client->OwnerOf(9) == 2; }));
    // Cleared only after both sides agree on the new owner; otherwise writes made by the old one
    // would be counted below.
    peers[1]->streamReads.clear();
    Run(1.0);
    EXPECT_TRUE(peers[1]->streamReads.empty());
    ASSERT_FALSE(peers[0]->streamReads.empty());
    EXPECT_EQ(peers[0]->streamReads.back(), (std::pair<int, std::vector<std::uint8_t>>{2, {2}}));
}

// Its codec writes one byte for each number, so only values from 0 to 255 survive the trip.
struct Pair {
    int a = 0;
    int b = 0;
};

TEST_F(HubTest, RecordsArriveThroughTheCodecOfTheirTypeCode) {
    Room(2);
    // Registered on both ends: the sender needs the codec to make the record, the receiver to
    // decode it.
    for (auto& p : peers)
        p->client->Codecs().Register<Pair>(
            0x53,
            [](const Pair& v) {
                return std::vector<std::uint8_t>{std::uint8_t(v.a), std::uint8_t(v.b)};
            },
            [](std::span<const std::uint8_t> b, Pair& out) {
                // Checked before the bytes are indexed; returning false reports a record that
                // cannot be decoded.
                if (b.size() != 2) return false;
                out = Pair{b[0], b[1]};
                return true;
            });
    auto record = peers[0]->client->Codecs().Make(Pair{3, 4});
    ASSERT_TRUE(record);
    peers[0]->client->Call("Note", Target::Others, {Value(std::int32_t{1}), *record});
    // A record of a code the receiver has no codec for never reaches the method.
    peers[0]->client->Call("Note", Target::Others, {Value(std::int32_t{2}), Value(Record{0x44, {1}})});
    Run(0.2);
    ASSERT_EQ(peers[1]->calls.size(), 1u);
    const Pair* decoded = peers[1]->calls[0].RecordAt<Pair>(1);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->a, 3);
    EXPECT_EQ(decoded->b, 4);
}

// The game's retry button reconnects from inside the disconnection event.
struct Reconnecting : Peer {
    using Peer::Peer;
    int connections = 0;
    void OnConnected() override {
        ++connections;
        Peer::OnConnected();
    }
    void OnDisconnected(DisconnectCause c) override {
        // The ending is recorded first, then Connect is called while the client is still
        // delivering this very event.
        Peer::OnDisconnected(c);
        client->Connect("1.03");
    }
};

TEST(HubReconnect, AClientMayReconnectFromItsOwnDisconnectionEvent) {
    RoomHub hub;
    Reconnecting peer(hub.MakeClient());
    peer->Connect("1.03");
    auto step = [&] {
        peer->Service(hub.Now());
        hub.Advance(kStep);
    };
    // Bounded, so a connection that does not come up fails the check below and does not hang the
    // test.
    for (int i = 0; i < 5 && peer.connections == 0; ++i) step();
    ASSERT_EQ(peer.connections, 1);
    hub.Cut(*peer.client);
    for (int i = 0; i < 10 && peer.connections < 2; ++i) step();
    EXPECT_EQ(peer.connections, 2);
    EXPECT_TRUE(peer->IsConnected());
}

TEST(HubContext, RulesReachTheContextsRemoteConfigurationOnConnect) {
    HostSettings settings;
    settings.rules = {{"AllowToPlayEqualCard", false}, {"AllowRevolution", true}};
    RoomHub hub(settings);
    AppContext ctx(AppPaths{}, 1);
    // Nothing here calls Service: a client made with a context is driven by that context's Tick.
    auto client = hub.MakeClient(ctx);
    client->Connect("1.03");
    for (int i = 0; i < 5 && !client->IsConnected(); ++i) {
        ctx.Tick(kStep);
        hub.Advance(kStep);
    }
    ASSERT_TRUE(client->IsConnected());
    // Comparing optionals tells a rule that arrived as false from one that did not arrive; a
    // missing key would fail here.
    EXPECT_EQ(ctx.Remote().Find("AllowToPlayEqualCard"), std::optional<bool>(false));
    EXPECT_EQ(ctx.Remote().Find("AllowRevolution"), std::optional<bool>(true));
}

}  // namespace
}  // namespace zenarch::room::test
