/*
 * Feeds a real RoomClient bytes chosen by the test and checks that it leaves the server or stays,
 * as its own limits demand. SetUp gives the client a factory that builds a scripted transport and
 * keeps a raw pointer to it, so a test queues frames on the server and then calls Service to make
 * the client read them. The helpers build on each other: Welcomed has to come before InARoom,
 * because each checks the state it expects to reach. The parameterized cases differ in the script
 * they queue and share one body that expects ServerOverLimits; the two plain tests at the end
 * expect the client to stay connected.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/room/room_client.h"
#include "room/protocol.h"

namespace zenarch::room {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A server that says whatever the test tells it to: the client reads these bytes as they
// come, and whatever it sends is dropped.
struct ScriptedServer final : Transport {
    std::deque<Bytes> reads;  // one Read's worth each
    // When set, called for bytes whenever the script runs dry: a server that never stops.
    std::function<Bytes()> endless;
    int readsTaken = 0;
    bool closed = false;

    Status GetStatus() override { return closed ? Status::Closed : Status::Open; }
    bool WasOpen() const override { return true; }
    bool Write(std::span<const std::uint8_t>) override { return !closed; }
    std::size_t Read(std::span<std::uint8_t> into) override {
        if (closed) return 0;
        // Refilled only once the queue is empty, so whatever a test queued by hand is read first.
        if (reads.empty() && endless) reads.push_back(endless());
        // Returns 0 while GetStatus still says Open, so a script that has run dry looks like a
        // quiet link and not like a closed one.
        if (reads.empty()) return 0;
        Bytes& front = reads.front();
        // A chunk larger than the caller's buffer keeps its tail at the front of the queue: 16384
        // bytes read through a 4096-byte buffer take four Reads.
        const std::size_t n = std::min(front.size(), into.size());
        std::copy_n(front.begin(), n, into.begin());
        front.erase(front.begin(), front.begin() + static_cast<std::ptrdiff_t>(n));
        if (front.empty()) reads.pop_front();
        // Reads that come after Close or find nothing have returned before this, so they are not
        // counted.
        ++readsTaken;
        return n;
    }
    void Close() override { closed = true; }
};

struct Listener : RoomListener {
    // Shared by both callbacks, so a case reads the cause here whether the client reports a lost
    // connection or a failed attempt.
    DisconnectCause ended = DisconnectCause::None;
    void OnDisconnected(DisconnectCause cause) override { ended = cause; }
    void OnConnectionFailed(DisconnectCause cause) override { ended = cause; }
};

// Owns the client and the listener but only borrows the transport. The cases use `server` right
// after SetUp, so the factory must have run by the time Connect returns.
class HostileServerTest : public ::testing::Test {
public:  // the cases' scripts drive the fixture
    void SetUp() override {
        client = std::make_unique<RoomClient>(
            [this](const ServiceSettings&) {
                auto transport = std::make_unique<ScriptedServer>();
                // Taken before ownership passes to the client; the pointer is good only for as
                // long as the client keeps this transport.
                server = transport.get();
                return transport;
            },
            nullptr, nullptr);
        client->SetListener(&listener);
        client->Connect("1.03");
    }
    // `listener` is declared after `client` and so is destroyed before it; detaching here keeps
    // the client from holding a pointer to a dead listener.
    void TearDown() override { client->SetListener(nullptr); }

    template <class M>
    void Say(const M& msg) {
        // Encoded under the ceilings and not under the limits a test announced, so the announced
        // number does not shape what the script can send.
        server->reads.push_back(EncodeFrame(msg, WireLimits::Ceilings()));
    }
    void Welcomed(std::uint32_t maxFrameBytes) {
        Welcome w;
        w.clientId = 7;
        w.limits.maxFrameBytes = maxFrameBytes;
        Say(w);
        // The test supplies the client's clock: 0 here, 0.1 in InARoom and from 0.2 on in
        // ServiceFor, so time does not run backwards as long as the helpers are called in that
        // order.
        client->Service(0);
        // A failed ASSERT returns from this helper only; the case that called it carries on.
        ASSERT_EQ(client->State(), ConnectionState::Connected);
    }
    void InARoom() {
        Joined j;
        j.roomName = "room-1";
        // The client is actor 1, the master and the only one present, which the cases build on:
        // players enter from number 2 up, and objects are handed to actor 1.
        j.actor = 1;
        j.master = 1;
        j.actors = {1};
        Say(j);
        client->Service(0.1);
        ASSERT_EQ(client->State(), ConnectionState::InRoom);
    }
    void ServiceFor(int frames) {
        // Stops at the first Disconnected. A full run of 200 frames ends at 0.2 + 199 * 0.033,
        // about 6.8 seconds on the client's clock.
        for (int i = 0; i < frames && client->State() != ConnectionState::Disconnected; ++i)
            client->Service(0.2 + i * 0.033);
    }

    std::unique_ptr<RoomClient> client;
    ScriptedServer* server = nullptr;
    Listener listener;
};

struct Hostility {
    // Becomes part of the test's name, so it must be unique in the suite and made of characters
    // that GoogleTest accepts there.
    const char* name;
    // Runs in the test body, after SetUp, so the client and `server` already exist.
    std::function<void(HostileServerTest&)> act;
};

class HostileServerCases : public HostileServerTest, public ::testing::WithParamInterface<Hostility> {};

// Whatever limits the server announced, the client leaves a server that sends more than
// it takes, and says why.
TEST_P(HostileServerCases, TheClientLeavesAServerThatPassesItsOwnCeilings) {
    GetParam().act(*this);
    ServiceFor(200);
    EXPECT_EQ(client->State(), ConnectionState::Disconnected);
    // The cause is checked in two places: what the listener was told and what the client still
    // remembers afterwards.
    EXPECT_EQ(listener.ended, DisconnectCause::ServerOverLimits);
    EXPECT_EQ(client->LastCause(), DisconnectCause::ServerOverLimits);
}

// Builds just the start of a frame: the length in four bytes, lowest first, then the message type.
// A length of 8 << 20 is 0x00800000 and gives the bytes 00 00 80 00.
Bytes HeaderOf(std::uint32_t length) {
    return {static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(length >> 8),
            static_cast<std::uint8_t>(length >> 16), static_cast<std::uint8_t>(length >> 24),
            static_cast<std::uint8_t>(MessageType::CallRelayed)};
}

INSTANTIATE_TEST_SUITE_P(
    Servers, HostileServerCases,
    ::testing::Values(
        Hostility{"AHugeFrameAfterAnnouncingAHugeLimit",
                  [](HostileServerTest& t) {
                      t.Welcomed(0x7FFFFFFF);
                      t.server->reads.push_back(HeaderOf(64u << 20));
                      // 256 chunks of 16 KiB are 4 MiB, a sixteenth of the 64 MiB the header
                      // declares. The frame is never completed, so the client has to give up
                      // without seeing its end.
                      for (int i = 0; i < 256; ++i) t.server->reads.push_back(Bytes(16 * 1024, 0));
                  }},
        Hostility{"AHugeFrameBeforeTheWelcome",
                  [](HostileServerTest& t) {
                      // No Welcome has been sent, so the client has no announced limit to go by.
                      // The 64 chunks make 1 MiB of the 8 MiB declared.
                      t.server->reads.push_back(HeaderOf(8u << 20));
                      for (int i = 0; i < 64; ++i) t.server->reads.push_back(Bytes(16 * 1024, 0));
                  }},
        Hostility{"PlayersEnteringPastAFullRoom",
                  [](HostileServerTest& t) {
                      t.Welcomed(64 * 1024);
                      t.InARoom();
                      // Numbers 2 to 199 are 198 arrivals on top of actor 1, each with a new
                      // number, so none of them repeats a player already present.
                      for (std::uint32_t a = 2; a < 200; ++a) t.Say(PlayerEntered{a});
                  }},
        Hostility{"RoomPropertiesWithoutEnd",
                  [](HostileServerTest& t) {
                      t.Welcomed(64 * 1024);
                      t.InARoom();
                      // Each message is small and brings a new key, k0 to k299. A repeated key
                      // could merely replace a value; these make the stored set grow.
                      for (int k = 0; k < 300; ++k)
                          t.Say(RoomPropertiesChanged{{Property{"k" + std::to_string(k), Value(true)}}});
                  }},
        Hostility{"OwnedObjectsWithoutEnd",
                  [](HostileServerTest& t) {
                      t.Welcomed(64 * 1024);
                      t.InARoom();
                      // Objects 1 to 4999 all go to actor 1, who is in the room, so the number of
                      // objects is what is out of bounds, not the owner.
                      for (std::uint32_t o = 1; o < 5000; ++o) t.Say(OwnershipChanged{Ownership{o, 1}});
                  }},
        Hostility{"AJoinAnswerOfThousandsOfPlayers",
                  [](HostileServerTest& t) {
                      // InARoom is left out because the excess sits in the Joined message itself;
                      // the client is still only Connected when it arrives.
                      t.Welcomed(64 * 1024);
                      Joined j;
                      j.roomName = "room-1";
                      j.actor = 1;
                      j.master = 1;
                      for (std::uint32_t a = 1; a <= 4000; ++a) j.actors.push_back(a);
                      t.Say(j);
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

// Announcing the widest frame limit there is must not wrap the client's own limit round to
// a small one that refuses the server's ordinary frames.
TEST_F(HostileServerTest, AnAnnouncedLimitAtTheTopOfItsRangeStillReadsOrdinaryFrames) {
    // Adding the five bytes that HeaderOf writes to this value in 32 bits would give 4, and hardly
    // any frame would fit under that.
    Welcomed(0xFFFFFFFF);
    RoomPropertiesChanged changed{{Property{"l", Value(Bytes(4000, 1))}}};
    Say(changed);
    // ServiceFor stops early if the client disconnects, and the state check below then fails.
    ServiceFor(3);
    EXPECT_EQ(client->State(), ConnectionState::Connected);
}

// A server that never stops sending gets a bounded share of each frame of the game.
TEST_F(HostileServerTest, OneServiceReadsABoundedAmountFromAServerThatNeverStops) {
    Welcomed(64 * 1024);
    const Bytes pong = EncodeFrame(Pong{1});
    server->endless = [&] {
        Bytes many;
        // One refill is a thousand complete and valid frames, so it is the amount that tests the
        // client and not a malformed message.
        for (int i = 0; i < 1000; ++i) many.insert(many.end(), pong.begin(), pong.end());
        return many;
    };
    // Welcomed has already used up Reads, so the count restarts to cover the single Service below.
    server->readsTaken = 0;
    client->Service(1.0);
    EXPECT_LE(server->readsTaken, ClientLimits::READS_PER_SERVICE);
    EXPECT_EQ(client->State(), ConnectionState::Connected);
}

}  // namespace
}  // namespace zenarch::room
