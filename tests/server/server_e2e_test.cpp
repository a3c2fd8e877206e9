// End-to-end: the real zenarch-server on a loopback port, network clients polled here.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <thread>

#include "platform/room/room_test_peer.h"
#include "room/protocol.h"
#include "server_process.h"

namespace zenarch::room::test {
namespace {

// Runs one server process and a list of clients inside the test. The clients in the list move only
// when Step services them, so a test waits through RunUntil and not by sleeping. The helpers build
// on one another: Add starts a connection, Connected waits for it, and InGame also joins a game
// and waits to be in a room. peers is declared after server, so the clients are destroyed first.
class ServerTest : public ::testing::Test {
protected:
    void Start(std::vector<std::string> args = {}) {
        server = std::make_unique<ServerProcess>(std::move(args));
        ASSERT_TRUE(server->Started()) << server->Log();
    }
    // Only starts connecting; the caller must run steps to see the outcome. Peers are held by
    // pointer, so a returned reference stays valid when the vector grows.
    Peer& Add(const std::string& version = "1.03", RemoteConfig* remote = nullptr) {
        peers.push_back(std::make_unique<Peer>(MakeTcpClient(server->Address(), remote)));
        peers.back()->client->Connect(version);
        return *peers.back();
    }
    void Step() {
        for (auto& p : peers) p->client->Service(SteadyNow());
        // Reading the log also empties the pipe. A server writing to a full pipe would block and
        // stop answering.
        server->Log();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Bounded wait: a broken guarantee fails the test, it never hangs it.
    bool RunUntil(const std::function<bool()>& done, double seconds = 5.0) {
        const double end = SteadyNow() + seconds;
        while (SteadyNow() < end) {
            if (done()) return true;
            Step();
        }
        // Asked once more after the deadline, so a condition met by the last Step still counts.
        return done();
    }
    void Run(double seconds) {
        RunUntil([] { return false; }, seconds);
    }
    Peer& Connected(const std::string& version = "1.03") {
        Peer& p = Add(version);
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(RunUntil([&] { return p.connected; })) << server->Log();
        return p;
    }
    Peer& InGame(int level, const std::string& version = "1.03") {
        Peer& p = Connected(version);
        JoinGame(p, level);
        EXPECT_TRUE(RunUntil([&] { return p.InRoom(); }));
        return p;
    }
    // Both must be in a room before the names are compared, or two peers without a room could pass
    // as being together.
    bool SameRoom(Peer& a, Peer& b) { return a.InRoom() && b.InRoom() && a->Room().name == b->Room().name; }

    std::unique_ptr<ServerProcess> server;
    std::vector<std::unique_ptr<Peer>> peers;
};

TEST_F(ServerTest, TheOnlineRulesOfTheCommandLineReachTheClientsConfiguration) {
    Start({"--rule", "AllowRevolution=true", "--rule", "AllowToPlayEqualCard=false"});
    RemoteConfig remote;
    Peer& p = Add("1.03", &remote);
    ASSERT_TRUE(RunUntil([&] { return p.connected; }));
    EXPECT_EQ(remote.Find("AllowToPlayEqualCard"), std::optional<bool>(false));
    // This rule and AllowJumpTurnIf2CardsSameValue were not on the command line, yet they reach
    // the client as false and not as missing.
    EXPECT_EQ(remote.Find("FinishWith2TurnGorlak"), std::optional<bool>(false));
    EXPECT_EQ(remote.Find("AllowRevolution"), std::optional<bool>(true));
    EXPECT_EQ(remote.Find("AllowJumpTurnIf2CardsSameValue"), std::optional<bool>(false));
}

TEST_F(ServerTest, ClientsOfDifferentVersionsNeverMeetNorCountEachOther) {
    Start();
    Peer& a = InGame(0, "1.03");
    Peer& b = InGame(0, "1.04");
    Peer& c = InGame(0, "1.03");
    EXPECT_TRUE(SameRoom(a, c));
    EXPECT_FALSE(SameRoom(a, b));
    EXPECT_TRUE(b.Saw("created"));
    // Four clients are now online, two of each version. The counter is in no room but counts
    // itself, so it must see 2: itself and b.
    Peer& counter = Connected("1.04");
    counter->RequestPlayersOnline();
    ASSERT_TRUE(RunUntil([&] { return counter->PlayersOnline() == 2; })) << counter->PlayersOnline();
}

TEST_F(ServerTest, MatchmakingMeetsTheSameLevelOnlyAndNeverAFullClosedOrHiddenRoom) {
    Start();
    Peer& first = InGame(3);
    Peer& sameLevel = InGame(3);
    Peer& otherLevel = InGame(4);
    EXPECT_TRUE(SameRoom(first, sameLevel));
    EXPECT_FALSE(SameRoom(first, otherLevel));
    Peer& third = InGame(3);
    Peer& fourth = InGame(3);
    EXPECT_TRUE(SameRoom(first, fourth));
    Peer& fifth = InGame(3);  // the room of four is full
    EXPECT_TRUE(fifth.Saw("created"));
    EXPECT_FALSE(SameRoom(first, fifth));

    // The first flag is open and the second visible. Waiting until the change shows in the peer's
    // own view of the room keeps the next player from asking too early.
    fifth->SetRoomFlags(false, true);  // closed
    ASSERT_TRUE(RunUntil([&] { return !fifth->Room().open; }));
    Peer& sixth = InGame(3);
    EXPECT_FALSE(SameRoom(fifth, sixth));
    sixth->SetRoomFlags(true, false);  // hidden
    ASSERT_TRUE(RunUntil([&] { return !sixth->Room().visible; }));
    Peer& seventh = InGame(3);
    EXPECT_FALSE(SameRoom(sixth, seventh));
    EXPECT_TRUE(seventh.Saw("created"));
    // Opened again, the room takes players.
    fifth->SetRoomFlags(true, true);
    ASSERT_TRUE(RunUntil([&] { return fifth->Room().open; }));
    Peer& eighth = InGame(3);
    // Both rooms are open, visible and have one player, so either is a right answer. The room of
    // sixth is still hidden and must not be chosen.
    EXPECT_TRUE(SameRoom(fifth, eighth) || SameRoom(seventh, eighth));
    (void)third;
}

TEST_F(ServerTest, ClientsAskingAtTheSameMomentFillOneRoomBeforeTheNext) {
    Start();
    std::vector<Peer*> batch;
    // All eight are connected first, so that the asks below go out with no waiting between them.
    for (int i = 0; i < 8; ++i) batch.push_back(&Connected());
    for (Peer* p : batch) JoinGame(*p, 1);  // all eight asks leave before any answer is read
    ASSERT_TRUE(RunUntil([&] {
        for (Peer* p : batch)
            if (!p->InRoom()) return false;
        return true;
    }));
    std::map<std::string, int> sizes;
    for (Peer* p : batch) ++sizes[p->client->Room().name];
    ASSERT_EQ(sizes.size(), 2u);
    for (auto& [name, n] : sizes) EXPECT_EQ(n, 4) << name;
    int created = 0;
    // Saw counts as 0 or 1 here, so the sum is the number of peers that created a room: one for
    // each of the two rooms.
    for (Peer* p : batch) created += p->Saw("created");
    EXPECT_EQ(created, 2);
}

TEST_F(ServerTest, FourPeersSendingAtOnceAllSeeOneOrderOfAllViaServerCalls) {
    Start();
    std::vector<Peer*> room;
    for (int i = 0; i < 4; ++i) room.push_back(&InGame(2));
    // InGame waits only for the peer that joins. Without this wait the first peer might not yet
    // know of the last one.
    ASSERT_TRUE(RunUntil([&] { return room[0]->client->Room().actors.size() == 4; }));
    constexpr int kEach = 40;  // within the default burst of a hundred messages
    for (int n = 0; n < kEach; ++n)
        for (Peer* p : room) ASSERT_TRUE(p->Note(Target::AllViaServer, n));
    ASSERT_TRUE(RunUntil([&] {
        // Four senders with 40 notes each make 160 calls, and every peer gets its own notes back
        // as well.
        for (Peer* p : room)
            if (p->calls.size() < 4 * kEach) return false;
        return true;
    }));
    // One peer's list serves as the reference. If all the others equal it, there was a single
    // order for the whole room.
    const auto reference = NotesOf(*room[0]);
    for (Peer* p : room) {
        EXPECT_EQ(NotesOf(*p), reference);
        EXPECT_EQ(p->calls.size(), std::size_t{4 * kEach});
        // Sequence numbers start at 1 and have no gaps, so the call at index 0 carries 1 and the
        // one at index 159 carries 160.
        for (std::size_t k = 0; k < p->calls.size(); ++k) ASSERT_EQ(p->calls[k].sequence, k + 1);
    }
    std::map<int, int> next;  // each sender's calls arrive in the order it sent them
    // next starts at 0 for each sender. Calls of different senders may interleave, but each
    // sender's own values must run 0, 1, 2 and so on up to 39.
    for (auto [sender, value] : reference) EXPECT_EQ(value, next[sender]++);
}

// A burst larger than the server's read buffer, its frames cut wherever the reads end, is
// relayed whole and in order, the frames split across reads put back together.
TEST_F(ServerTest, ABurstLargerThanOneReadArrivesWholeAndInOrder) {
    Start();
    Peer& sender = InGame(3);
    Peer& receiver = InGame(3);
    ASSERT_TRUE(RunUntil([&] { return sender->Room().actors.size() == 2; }));
    constexpr int kCalls = 90;                            // within the default burst of a hundred messages
    const std::vector<std::uint8_t> padding(1500, 0x5A);  // 90 frames of 1.5 KiB: past 64 KiB
    std::vector<std::uint8_t> burst;  // one write: the server's reads cut it where they may
    for (int n = 0; n < kCalls; ++n) {
        Call call;
        call.body = CallBody{"Note", {Value(std::int32_t{n}), Value(padding)}};
        ASSERT_TRUE(AppendFrame(burst, call));
    }
    sender->SendRawForTest(burst);
    ASSERT_TRUE(RunUntil([&] { return receiver.calls.size() >= kCalls; })) << server->Log();
    // The wait ends at 90 calls or more, so the exact count is checked apart to catch a call
    // delivered twice.
    ASSERT_EQ(receiver.calls.size(), std::size_t{kCalls});
    for (int n = 0; n < kCalls; ++n) {
        const CallInfo& call = receiver.calls[static_cast<std::size_t>(n)];
        // The number shows that the frame is in its place, and the padding that its bytes were
        // joined without loss.
        ASSERT_EQ(std::get<std::int32_t>(call.args.at(0)), n);
        ASSERT_EQ(std::get<std::vector<std::uint8_t>>(call.args.at(1)), padding);
    }
}

TEST_F(ServerTest, WhenTheMasterLeavesTheLowestActorLeftBecomesMaster) {
    Start();
    Peer& a = InGame(5);
    Peer& b = InGame(5);
    Peer& c = InGame(5);
    // Actors are numbered as they enter, so a is 1, b is 2 and c is 3. The events below name them
    // by these numbers.
    ASSERT_TRUE(RunUntil([&] { return a->Room().actors.size() == 3; }));
    EXPECT_TRUE(a->IsMaster());
    a->LeaveRoom();
    ASSERT_TRUE(RunUntil([&] { return b.Saw("master 2") && c.Saw("master 2") && a.Saw("left-room"); }));
    EXPECT_TRUE(b.Saw("left 1"));
    EXPECT_TRUE(b->IsMaster());
    // This time the master drops its connection instead of leaving the room. The role must pass on
    // in the same way, leaving actor 3 alone.
    b->Disconnect();
    ASSERT_TRUE(RunUntil([&] { return c.Saw("master 3"); }));
    EXPECT_TRUE(c->IsMaster());
    EXPECT_EQ(c->Room().actors, std::vector<int>{3});
}

TEST_F(ServerTest, OwnershipMovesOnTheMastersRequestAndOnlyTheOwnersWritesTravel) {
    Start();
    Peer& master = InGame(6);
    Peer& other = InGame(6);
    Peer& third = InGame(6);
    // Each peer offers its own actor number as the content of object 20, so a reader can tell
    // whose write reached it.
    for (Peer* p : {&master, &other, &third}) p->Watch(20, {std::uint8_t(p->client->LocalActor())});
    ASSERT_TRUE(master->TransferOwnership(20, 2));
    ASSERT_TRUE(RunUntil([&] { return third->OwnerOf(20) == 2 && master->OwnerOf(20) == 2; }));
    // The last read must come from actor 2 and hold the byte 2. Reads from the time when the
    // master owned the object may come before it, so only the last one counts.
    ASSERT_TRUE(RunUntil([&] { return !third.streamReads.empty() && third.streamReads.back().first == 2; }));
    EXPECT_EQ(third.streamReads.back().second, std::vector<std::uint8_t>{2});
    // A peer that is neither owner nor master is refused by the server, not just locally.
    third->SendRawForTest(EncodeFrame(TransferOwnership{20, 3}));
    ASSERT_TRUE(RunUntil([&] { return third.refusals == 1; }));
    // The refused request must leave the owner as it was.
    EXPECT_EQ(master->OwnerOf(20), 2);
    // The owner hands it on itself; when it leaves, the object returns to the master.
    ASSERT_TRUE(other->TransferOwnership(20, 3));
    ASSERT_TRUE(RunUntil([&] { return master->OwnerOf(20) == 3; }));
    third->Disconnect();
    ASSERT_TRUE(RunUntil([&] { return master->OwnerOf(20) == 1 && other->OwnerOf(20) == 1; }));
}

// A client in another process, killed with SIGKILL: its socket closes without a goodbye.
pid_t SpawnPeer(const std::string& address, int level) {
    // The parent gets the child's pid, or -1 if the fork failed, and returns at once. The child
    // stays in this function and must never return into the test runner.
    const pid_t pid = fork();
    if (pid != 0) return pid;
    Peer child(MakeTcpClient(address));
    child->Connect("1.03");
    // If nobody kills it, the child ends by itself after 30 seconds.
    const double end = SteadyNow() + 30;
    bool asked = false;
    while (SteadyNow() < end) {
        child->Service(SteadyNow());
        // Asks for a game once only, after the connection is up.
        if (child.connected && !asked) {
            JoinGame(child, level);
            asked = true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Ends without running the exit handlers or flushing the output buffers copied from the test
    // process, which would otherwise happen a second time here.
    _exit(0);
}

TEST_F(ServerTest, AClientKilledWithSigkillIsSeenLeavingAtOnce) {
    Start();
    Peer& master = InGame(7);
    const pid_t child = SpawnPeer(server->Address(), 7);
    ASSERT_GT(child, 0);
    // The result is kept and checked later, so that a failure cannot leave the test before the
    // child is killed and reaped.
    const bool entered = RunUntil([&] { return master.Saw("entered 2"); });
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    ASSERT_TRUE(entered);
    ASSERT_TRUE(RunUntil([&] { return master.Saw("left 2"); }, 2.0));
}

TEST_F(ServerTest, ASilentClientIsDroppedAfterItsTimeOutAndTheBackgroundAllowanceHolds) {
    Start({"--idle-timeout", "0.4", "--background-timeout", "1.5"});
    Peer& master = InGame(8);
    // These two are kept out of peers, so Step does not service them. They are serviced by hand
    // while joining, and fall silent simply when that stops. They enter in turn after the master,
    // as actors 2 and 3.
    auto silent = std::make_unique<Peer>(MakeTcpClient(server->Address()));
    auto background = std::make_unique<Peer>(MakeTcpClient(server->Address()));
    for (Peer* p : {silent.get(), background.get()}) {
        p->client->Connect("1.03");
        ASSERT_TRUE(RunUntil([&] {
            p->client->Service(SteadyNow());
            return p->connected;
        }));
        JoinGame(*p, 8);
        ASSERT_TRUE(RunUntil([&] {
            p->client->Service(SteadyNow());
            return p->InRoom();
        }));
    }
    background->client->SetBackground(true);
    // A last service after the switch to background, giving the client its chance to tell the
    // server before it goes quiet.
    background->client->Service(SteadyNow());
    // Neither is serviced from here on: both fall silent.
    ASSERT_TRUE(RunUntil([&] { return master.Saw("left 2"); }, 2.0));
    // The silent client runs out after 0.4 s, while the one in the background has 1.5 s and must
    // still be in the room.
    EXPECT_FALSE(master.Saw("left 3"));
    ASSERT_TRUE(RunUntil([&] { return master.Saw("left 3"); }, 3.0));
}

// One way to misbehave: the raw bytes to send and the cause the client must then see. The bytes
// come from a function, so they are built only when the case runs.
struct AbuseCase {
    const char* name;
    std::function<std::vector<std::uint8_t>()> bytes;
    DisconnectCause cause;
};

TEST_F(ServerTest, AnAbusiveClientIsDisconnectedWhileTheOthersGoOn) {
    Start({"--max-messages-per-second", "50", "--max-frame", "4096"});
    const AbuseCase cases[] = {
        {"flood",
         [] {
             // 200 messages in one write, four times the 50 a second allowed above.
             std::vector<std::uint8_t> b;
             for (int i = 0; i < 200; ++i) AppendFrame(b, Ping{std::uint32_t(i)});
             return b;
         },
         DisconnectCause::Rejected},
        {"oversized frame",
         [] {
             // A frame opens with a four-byte length, lowest byte first. This one announces
             // 0x00010000, or 65536 bytes, against the 4096 allowed, and sends only one of them.
             // The server must therefore refuse it on the length alone, without waiting for the
             // rest.
             return std::vector<std::uint8_t>{0x00, 0x00, 0x01, 0x00, 0x09};
         },
         DisconnectCause::Rejected},
        {"garbage", [] { return std::vector<std::uint8_t>{0x07, 0x00, 0x00, 0x00, 0xEE, 1, 2, 3, 4, 5, 6}; },
         DisconnectCause::Rejected},
        {"malformed call", [] { return std::vector<std::uint8_t>{0x03, 0x00, 0x00, 0x00, 0x09, 0x07, 0x00}; },
         DisconnectCause::Rejected},
    };
    // Two well-behaved players stay through all the cases. Each abuser joins them as the third and
    // leaves its place free for the next.
    Peer& a = InGame(9);
    Peer& b = InGame(9);
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Peer& abuser = InGame(9);
        // Read while the abuser is still in the room, to match its entered and left events below.
        const int actor = abuser->LocalActor();
        ASSERT_TRUE(RunUntil([&] { return a.Saw("entered " + std::to_string(actor)); }));
        abuser->SendRawForTest(c.bytes());
        ASSERT_TRUE(RunUntil([&] { return abuser.ended; }));
        EXPECT_EQ(abuser.cause, c.cause);
        ASSERT_TRUE(RunUntil([&] {
            return a.Saw("left " + std::to_string(actor)) && b.Saw("left " + std::to_string(actor));
        }));
        // The others are untouched: a call still goes round.
        const std::size_t seen = b.calls.size();
        ASSERT_TRUE(a.Note(Target::AllViaServer, ++round));
        ASSERT_TRUE(RunUntil([&] { return b.calls.size() == seen + 1; }));
        EXPECT_TRUE(a.InRoom());
    }
    // The client sees the same cause in every case, so the log is what tells a flood from an
    // oversized frame.
    EXPECT_NE(server->Log().find("too many messages per second"), std::string::npos);
    EXPECT_NE(server->Log().find("frame too large"), std::string::npos);
}

TEST_F(ServerTest, AFullServerTurnsTheNextClientAwayWithMaxCcu) {
    Start({"--max-clients", "2"});
    Connected();
    Connected();
    // Add and not Connected, since this connection is expected to fail.
    Peer& third = Add();
    ASSERT_TRUE(RunUntil([&] { return third.ended; }));
    EXPECT_EQ(third.cause, DisconnectCause::MaxCcuReached);
    EXPECT_TRUE(third.Saw("failed"));
}

TEST_F(ServerTest, SigtermStopsTheServerCleanlyAndTellsTheClients) {
    Start();
    Peer& p = InGame(10);
    // Zero means that the server ended by itself after SIGTERM. Stop does not service the peers,
    // so the client learns of the shutdown only in the wait below, from what the server sent
    // before it ended.
    EXPECT_EQ(server->Stop(), 0);
    ASSERT_TRUE(RunUntil([&] { return p.ended; }));
    EXPECT_EQ(p.cause, DisconnectCause::ServerShutdown);
    EXPECT_NE(server->Log().find("stopped"), std::string::npos);
}

TEST_F(ServerTest, FourSimulatedPlayersMeetAgreeOnEveryCallAndSurviveTheMasterLeaving) {
    Start();
    // The players live in a separate program here. It has a load of three seconds to run and is
    // given 30 before it is killed.
    const ProgramRun run =
        RunProgram({ZENARCH_SIM_BIN, "load", "--server", server->Address(), "--rooms", "1", "--seconds", "3",
                    "--calls-per-second", "5", "--threads", "1", "--master-leaves-after", "1.5"},
                   30);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("rooms formed: 1 of 1"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("masters that left after 1.5 s: 1"), std::string::npos) << run.output;
    // The newlines make this match a whole line, not the end of a longer one.
    EXPECT_NE(run.output.find("\nerrors: 0\n"), std::string::npos) << run.output;
}

TEST(ServerConnect, NobodyListeningIsAConnectionFailure) {
    int port = 0;
    {
        ServerProcess s;  // a port that was free a moment ago and is free again once it stops
        ASSERT_TRUE(s.Started());
        port = std::stoi(s.Address().substr(s.Address().rfind(':') + 1));
    }
    Peer p(MakeTcpClient("127.0.0.1:" + std::to_string(port)));
    p->Connect("1.03");
    // There is no fixture here, so the client is serviced by hand, for at most 2000 rounds.
    for (int i = 0; i < 2000 && !p.ended; ++i) {
        p->Service(SteadyNow());
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(p.Saw("failed"));
    EXPECT_EQ(p.cause, DisconnectCause::ConnectRefused);
}

}  // namespace
}  // namespace zenarch::room::test
