/*
 * Checks the room protocol from single messages up to the host that serves them. Messages are
 * encoded to frames and decoded again, then cut, lengthened or given bad values, which has to be
 * refused. The host tests feed raw bytes straight into a RoomHost and put RecordingOutput where
 * the transport would be, so the answers can be split into frames and decoded. A connection has to
 * be announced with Connected and send its Hello before other messages are accepted from it. Time
 * is a number of seconds passed in by the test, so nothing waits.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/random_source.h"
#include "room/protocol.h"
#include "room/room_host.h"

namespace zenarch::room {
namespace {

using Bytes = std::vector<std::uint8_t>;

// One sample of every message, as a whole frame, with a check that it decodes back equal.
struct Sample {
    const char* name;
    Bytes frame;
    // Takes the payload without the frame header. It gives false both when decoding fails and when
    // the result differs, so the same function serves the round trip and the refusal of damaged
    // payloads.
    std::function<bool(std::span<const std::uint8_t>)> decodesEqual;
};

template <class M, class Eq>
Sample Make(const char* name, M msg, Eq eq) {
    Bytes frame = EncodeFrame(msg);
    return Sample{name, frame, [msg, eq](std::span<const std::uint8_t> payload) {
                      M back;
                      return DecodeMessage(payload, back) && eq(msg, back);
                  }};
}

std::vector<Sample> Samples() {
    RoomOptions options;
    options.maxPlayers = 4;
    options.properties = {{"l", Value(std::int32_t{3})}, {"name", Value(std::string("table"))}};
    options.lobbyKeys = {"l"};
    // Seven arguments of seven kinds in a row: a reader that takes a wrong width for one would
    // misread those after it.
    CallBody body{"SyncPlayCard",
                  {Value(std::uint8_t{2}), Value(Bytes{1, 2, 3}), Value(std::int32_t{-5}), Value(1.5f),
                   Value(true), Value(std::string("é")), Value(Record{0x43, {2, 9, 10}})}};
    auto same = [](const auto&, const auto&) { return true; };
    return {
        Make("Hello", Hello{kProtocolMagic, kProtocolVersion, "1.03"},
             [](const Hello& a, const Hello& b) {
                 return a.gameVersion == b.gameVersion && a.magic == b.magic;
             }),
        Make("Ping", Ping{77}, [](const Ping& a, const Ping& b) { return a.token == b.token; }),
        Make("JoinRandom", JoinRandom{{{"l", Value(std::int32_t{3})}}, 4, true, options},
             [](const JoinRandom& a, const JoinRandom& b) {
                 return a.filter == b.filter && b.createIfNone &&
                        b.options.properties == a.options.properties &&
                        b.options.lobbyKeys == a.options.lobbyKeys;
             }),
        Make("CreateRoom", CreateRoom{options},
             [](const CreateRoom& a, const CreateRoom& b) {
                 return a.options.properties == b.options.properties;
             }),
        Make("SetRoomFlags", SetRoomFlags{false, true},
             [](const SetRoomFlags& a, const SetRoomFlags& b) {
                 return a.open == b.open && a.visible == b.visible;
             }),
        Make("Call", Call{Target::Actor, 3, body},
             [](const Call& a, const Call& b) {
                 return b.target == Target::Actor && b.actor == 3 && a.body.method == b.body.method &&
                        a.body.args == b.body.args;
             }),
        Make("StreamBatch", StreamBatch{{{1, {4, 5}}, {2, {}}}},
             [](const StreamBatch& a, const StreamBatch& b) { return a.entries == b.entries; }),
        Make("TransferOwnership", TransferOwnership{5, 2},
             [](const TransferOwnership& a, const TransferOwnership& b) {
                 return a.objectId == b.objectId && a.newOwner == b.newOwner;
             }),
        Make("Welcome",
             Welcome{kProtocolVersion,
                     9,
                     ServerLimits{65536, 100, 10000, 45000, 64, 256},
                     {{"AllowRevolution", true}}},
             [](const Welcome& a, const Welcome& b) {
                 return a.rules == b.rules && b.limits.idleTimeoutMs == 10000;
             }),
        Make("Error", Error{ErrorCode::RateLimited, "too many"},
             [](const Error& a, const Error& b) { return a.code == b.code && a.text == b.text; }),
        Make("Joined", Joined{"room-1", 2, 1, false, options, {1, 2}, {{7, 2}}},
             [](const Joined& a, const Joined& b) {
                 return a.actors == b.actors && a.owners == b.owners && b.actor == 2;
             }),
        Make("JoinFailed", JoinFailed{JoinFailure::RoomLimit},
             [](const JoinFailed& a, const JoinFailed& b) { return a.reason == b.reason; }),
        Make("CallRelayed", CallRelayed{4, Target::AllViaServer, 12, body},
             [](const CallRelayed& a, const CallRelayed& b) {
                 return b.sender == 4 && b.sequence == 12 && a.body.args == b.body.args;
             }),
        Make("StreamRelayed", StreamRelayed{{{3, {1, {4}}}, {2, {1, {5, 6}}}}},
             [](const StreamRelayed& a, const StreamRelayed& b) { return a.entries == b.entries; }),
        Make("Refused", Refused{MessageType::SetRoomFlags, Refusal::NotMaster},
             [](const Refused& a, const Refused& b) {
                 return a.request == b.request && a.reason == b.reason;
             }),
        Make("PlayerLeft", PlayerLeft{3},
             [](const PlayerLeft& a, const PlayerLeft& b) { return a.actor == b.actor; }),
        Make("LeaveRoom", LeaveRoom{}, same),
    };
}

std::span<const std::uint8_t> PayloadOf(const Bytes& frame) {
    // The result points into frame and copies nothing, so frame has to outlive it. The header is
    // four length bytes and one type byte.
    return std::span(frame).subspan(kFrameHeaderBytes);
}

TEST(RoomProtocol, EveryMessageDecodesToWhatWasEncoded) {
    for (const auto& s : Samples()) {
        SCOPED_TRACE(s.name);
        ASSERT_GE(s.frame.size(), kFrameHeaderBytes);
        // The length is little-endian and counts what follows it, the type byte included, but not
        // its own four bytes. A frame without payload therefore has length 1.
        const std::uint32_t length = s.frame[0] | s.frame[1] << 8 | s.frame[2] << 16 | s.frame[3] << 24;
        EXPECT_EQ(length, s.frame.size() - 4);
        EXPECT_TRUE(s.decodesEqual(PayloadOf(s.frame)));
    }
}

TEST(RoomProtocol, EveryTruncationAndEveryTrailingByteIsRefused) {
    for (const auto& s : Samples()) {
        SCOPED_TRACE(s.name);
        const auto payload = PayloadOf(s.frame);
        // Cuts are tried from 0 bytes up to one short of the whole. A message with an empty
        // payload has no shorter form, so for it the added byte below is the whole test.
        for (std::size_t n = 0; n < payload.size(); ++n) EXPECT_FALSE(s.decodesEqual(payload.first(n))) << n;
        Bytes longer(payload.begin(), payload.end());
        // The message before this byte is complete and valid, so the refusal shows that decoding
        // must use up its whole input.
        longer.push_back(0);
        EXPECT_FALSE(s.decodesEqual(longer));
    }
}

// Payloads that are the right shape but carry a value out of its range.
struct BadValue {
    const char* name;
    std::function<bool()> decodes;
};

template <class M>
std::function<bool()> Decodes(Bytes payload) {
    // The payload starts after the type byte. It is captured by copy because the function runs
    // later, in the loop over the cases.
    return [payload] {
        M m;
        return DecodeMessage(payload, m);
    };
}

TEST(RoomProtocol, ValuesOutOfRangeAreRefused) {
    // The Call bytes are one for the target, four for the actor, two for the name length, the
    // name, two for the argument count, then a tag and a value per argument. The "value tag 7" row
    // thus reads target 0, actor 0, length 1, M, one argument, and then meets the tag 7.
    const BadValue cases[] = {
        {"boolean 2", Decodes<SetRoomFlags>({2, 1})},
        {"call target 3", Decodes<Call>({3, 0, 0, 0, 0, 1, 0, 'M', 0, 0})},
        {"empty method name", Decodes<Call>({0, 0, 0, 0, 0, 0, 0, 0, 0})},
        {"value tag 7", Decodes<Call>({0, 0, 0, 0, 0, 1, 0, 'M', 1, 0, 7, 0})},
        {"room of 0 players", Decodes<CreateRoom>({0, 1, 1, 0, 0, 0, 0})},
        {"room of 17 players", Decodes<CreateRoom>({17, 1, 1, 0, 0, 0, 0})},
        {"text longer than the frame", Decodes<Hello>({0x5A, 0x4E, 0x52, 0x4D, 1, 0, 200, 0, 'x'})},
        {"name over the name limit", Decodes<Hello>([] {
             // All 65 characters are present, so it is the name limit and not a lack of bytes that
             // refuses this one, unlike the row above with length 200 and a single x.
             Bytes b{0x5A, 0x4E, 0x52, 0x4D, 1, 0, 65, 0};
             b.insert(b.end(), 65, 'x');
             return b;
         }())},
        {"byte array of 4 GiB", Decodes<StreamBatch>({1, 0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF})},
        {"list count past the limit", Decodes<StreamBatch>([] {
             Bytes b{65, 0};
             // Each entry is eight zero bytes, four for the object and four for the length of an
             // empty byte array. All 65 are there, so the refusal comes from the count alone.
             for (int i = 0; i < 65; ++i) b.insert(b.end(), {0, 0, 0, 0, 0, 0, 0, 0});
             return b;
         }())},
        {"list count past the bytes", Decodes<SetRoomProperties>({10, 0, 1, 0, 'l'})},
        {"join failure reason 9", Decodes<JoinFailed>({9, 0})},
    };
    for (const auto& c : cases) EXPECT_FALSE(c.decodes()) << c.name;
}

TEST(RoomFraming, FramesSplitAcrossAnyReadsAreReassembled) {
    Bytes stream;
    // A Ping frame takes 9 bytes, 4 for the length, 1 for the type and 4 for the token, so the
    // stream is 27 long. Pieces of 1 split even the length field, pieces of 7 end inside frames,
    // and the whole stream brings three frames in one Feed.
    for (int i = 0; i < 3; ++i) AppendFrame(stream, Ping{std::uint32_t(i)});
    for (std::size_t chunk : {std::size_t{1}, std::size_t{2}, std::size_t{7}, stream.size()}) {
        FrameAssembler assembler;
        std::vector<std::uint32_t> tokens;
        for (std::size_t at = 0; at < stream.size(); at += chunk) {
            const auto piece = std::span(stream).subspan(at, std::min(chunk, stream.size() - at));
            ASSERT_EQ(assembler.Feed(piece,
                                     [&](const FrameView& f) {
                                         Ping p;
                                         EXPECT_TRUE(DecodeMessage(f.payload, p));
                                         tokens.push_back(p.token);
                                         return true;
                                     }),
                      FrameStatus::Ok);
        }
        EXPECT_EQ(tokens, (std::vector<std::uint32_t>{0, 1, 2})) << chunk;
        EXPECT_EQ(assembler.Buffered(), 0u);
    }
}

TEST(RoomFraming, AnOversizedOrEmptyLengthIsRefusedBeforeItsBytesArrive) {
    FrameAssembler assembler(1024);
    auto none = [](const FrameView&) { return true; };
    // 0x01, 0x04 is 1 + 4 * 256 = 1025, one above the limit of 1024. Just the length has arrived,
    // so the verdict does not wait for the body.
    EXPECT_EQ(assembler.Feed(Bytes{0x01, 0x04, 0, 0}, none), FrameStatus::TooLarge);
    FrameAssembler other(1024);
    EXPECT_EQ(other.Feed(Bytes{0, 0, 0, 0}, none), FrameStatus::Empty);
    FrameAssembler huge;
    // 4294967295 is the largest length the field can hold. Adding the four length bytes to it in
    // 32 bits would wrap to 3 and look small.
    EXPECT_EQ(huge.Feed(Bytes{0xFF, 0xFF, 0xFF, 0xFF}, none), FrameStatus::TooLarge);
}

TEST(RoomProtocol, AFrameTooLargeForTheLimitsIsNeverWritten) {
    WireLimits small;
    small.maxFrameBytes = 64;
    // The 9 stands for earlier output. The 100-byte argument alone passes the limit of 64, and a
    // failed append must leave the buffer as it was, with no half-written frame.
    Bytes out{9};
    CallBody body{"M", {Value(Bytes(100, 1))}};
    EXPECT_FALSE(AppendFrame(out, Call{Target::Others, 0, body}, small));
    EXPECT_EQ(out, Bytes{9});
}

// What the host sent and closed, for feeding it bytes directly.
struct RecordingOutput : HostOutput {
    std::map<ConnectionId, Bytes> sent;
    std::vector<ConnectionId> closed;
    bool Send(ConnectionId id, std::span<const std::uint8_t> f) override {
        sent[id].insert(sent[id].end(), f.begin(), f.end());
        return true;
    }
    // Just notes the id and does not call back into the host, so the host still counts the client
    // afterwards.
    void Close(ConnectionId id) override { closed.push_back(id); }
    // The error code of the last frame sent to id, or 0 when it is not an error.
    int LastError(ConnectionId id) {
        // Each frame overwrites the code, so an error followed by another kind of frame reads as
        // 0: the error has to be the last thing sent.
        int code = 0;
        SplitFrames(sent[id], 1 << 20, [&](const FrameView& f) {
            Error e;
            code = f.type == MessageType::Error && DecodeMessage(f.payload, e) ? int(e.code) : 0;
            return true;
        });
        return code;
    }
};

struct Abuse {
    const char* name;
    Bytes bytes;
    ErrorCode expected;
};

TEST(RoomHostInput, EachMalformedFrameClosesItsSenderWithTheMatchingError) {
    const Bytes hello = EncodeFrame(Hello{kProtocolMagic, kProtocolVersion, "1.03"});
    // Puts a valid hello in front, so that the tail is judged as the input of a welcomed
    // connection.
    auto after = [&](Bytes tail) {
        Bytes b = hello;
        b.insert(b.end(), tail.begin(), tail.end());
        return b;
    };
    // The raw frames start with their little-endian length: 3, 0, 0, 0 covers a type byte and two
    // payload bytes, and 0x00, 0x00, 0x10, 0x00 announces 1048576 bytes that never come.
    const Abuse cases[] = {
        {"call before hello", EncodeFrame(Ping{1}), ErrorCode::NotWelcomed},
        {"wrong magic", EncodeFrame(Hello{0x12345678, kProtocolVersion, "1.03"}),
         ErrorCode::ProtocolMismatch},
        {"newer protocol", EncodeFrame(Hello{kProtocolMagic, 99, "1.03"}), ErrorCode::ProtocolMismatch},
        {"second hello", after(hello), ErrorCode::OutOfOrder},
        {"unknown type", after({1, 0, 0, 0, 0x55}), ErrorCode::UnknownType},
        {"server-only type", after(EncodeFrame(Welcome{})), ErrorCode::UnknownType},
        {"empty frame", after({0, 0, 0, 0}), ErrorCode::Malformed},
        {"length over the frame limit", after({0x00, 0x00, 0x10, 0x00}), ErrorCode::FrameTooLarge},
        {"bad boolean", after({3, 0, 0, 0, 0x07, 5, 1}), ErrorCode::Malformed},
        {"bytes past the message", after({3, 0, 0, 0, 0x06, 1, 2}), ErrorCode::Malformed},
    };
    for (const auto& c : cases) {
        RecordingOutput out;
        RoomHost host(HostSettings{}, out);
        host.Connected(1, 0);
        host.Connected(2, 0);
        // Connection 2 is a welcomed bystander: the exact list of closed ids below shows that it
        // is not dropped for what connection 1 sent.
        host.Received(2, hello, 0);
        host.Received(1, c.bytes, 0);
        EXPECT_EQ(out.LastError(1), int(c.expected)) << c.name;
        EXPECT_EQ(out.closed, std::vector<ConnectionId>{1}) << c.name;
        EXPECT_EQ(host.Stats().clients, 2u) << c.name;  // the slot stays until the transport reports it gone
    }
}

TEST(RoomHostInput, RandomBytesNeverCrashTheHostAndNeverReachAnotherClient) {
    RandomSource random(2024);
    for (int round = 0; round < 500; ++round) {
        RecordingOutput out;
        RoomHost host(HostSettings{}, out);
        host.Connected(1, 0);
        host.Connected(2, 0);
        host.Received(2, EncodeFrame(Hello{kProtocolMagic, kProtocolVersion, "v"}), 0);
        host.Update(0);  // the players-online push of the first hello, out of the way
        // Counted after the welcome and the push, so further bytes for connection 2 would come
        // from what connection 1 sends.
        const std::size_t before = out.sent[2].size();
        Bytes garbage(static_cast<std::size_t>(random.Range(1, 200)));
        for (auto& b : garbage) b = static_cast<std::uint8_t>(random.Range(0, 256));
        // Half the rounds say hello first, so the garbage reaches the message readers.
        if (round % 2) {
            Bytes hello = EncodeFrame(Hello{kProtocolMagic, kProtocolVersion, "v"});
            garbage.insert(garbage.begin(), hello.begin(), hello.end());
        }
        host.Received(1, garbage, 0);
        host.Update(0.1);
        EXPECT_EQ(out.sent[2].size(), before);
    }
}

TEST(RoomHostInput, AFloodBeyondTheMessageRateIsCut) {
    RecordingOutput out;
    HostSettings settings;
    settings.messagesPerSecond = 20;
    RoomHost host(settings, out);
    host.Connected(1, 0);
    Bytes flood = EncodeFrame(Hello{kProtocolMagic, kProtocolVersion, "v"});
    for (int i = 0; i < 25; ++i) AppendFrame(flood, Ping{std::uint32_t(i)});
    host.Received(1, flood, 0);
    EXPECT_EQ(out.LastError(1), int(ErrorCode::RateLimited));
    // The same number spread over two seconds is within the rate.
    RecordingOutput calm;
    RoomHost other(settings, calm);
    other.Connected(1, 0);
    other.Received(1, EncodeFrame(Hello{kProtocolMagic, kProtocolVersion, "v"}), 0);
    // One message every 0.08 s is 12.5 a second, under the 20 allowed, and the last comes at 0.08
    // * 24 = 1.92 s.
    for (int i = 0; i < 25; ++i) other.Received(1, EncodeFrame(Ping{std::uint32_t(i)}), 0.08 * i);
    EXPECT_TRUE(calm.closed.empty());
}

// The frames of one type the host sent to a connection, decoded.
template <class M>
std::vector<M> Sent(RecordingOutput& out, ConnectionId id) {
    std::vector<M> found;
    SplitFrames(out.sent[id], 1 << 20, [&](const FrameView& f) {
        M m;
        // Decoding uses the ceilings, so a host's configured limits do not matter here. A frame
        // that fails to decode is left out silently, so callers check the number found, which
        // counts from the start of the connection.
        if (f.type == M::kType && DecodeMessage(f.payload, m, WireLimits::Ceilings())) found.push_back(m);
        return true;
    });
    return found;
}

TEST(RoomHostInput, OnlyTheOwnersStreamWritesTravelAndEachCarriesItsTrueSender) {
    RecordingOutput out;
    RoomHost host(HostSettings{}, out);
    RoomOptions options;
    for (ConnectionId id = 1; id <= 2; ++id) {
        host.Connected(id, 0);
        host.Received(id, EncodeFrame(Hello{kProtocolMagic, kProtocolVersion, "v"}), 0);
        // The first JoinRandom finds no room and creates one, so connection 1 becomes actor 1 and
        // master; the second joins it as actor 2. The order of the loop decides who owns
        // unassigned objects.
        host.Received(id, EncodeFrame(JoinRandom{{}, 0, true, options}), 0);
    }
    // Object 5 was handed to nobody: the master (actor 1) owns it, so actor 2's write is dropped.
    host.Received(2, EncodeFrame(StreamBatch{{StreamEntry{5, {2}}}}), 0.1);
    host.Received(1, EncodeFrame(StreamBatch{{StreamEntry{5, {1}}}}), 0.1);
    // Stream writes are gathered and travel with an Update, whereas the call further down is
    // relayed as soon as it is received.
    host.Update(1.0);
    const auto toSecond = Sent<StreamRelayed>(out, 2);
    ASSERT_EQ(toSecond.size(), 1u);
    EXPECT_EQ(toSecond[0].entries, (std::vector<RelayedEntry>{{1, StreamEntry{5, {1}}}}));
    // A writer does not get its own stream back, and the dropped write of actor 2 has not reached
    // actor 1.
    EXPECT_TRUE(Sent<StreamRelayed>(out, 1).empty());
    // A call is stamped with the actor of its connection, whatever it carries.
    host.Received(
        2, EncodeFrame(Call{Target::Others, 0, CallBody{"SyncPlayerPass", {Value(std::uint8_t{0})}}}), 1.1);
    const auto calls = Sent<CallRelayed>(out, 1);
    ASSERT_EQ(calls.size(), 1u);
    // The Call carries 0 in its own actor field, yet the relayed sender is 2, taken from the
    // connection.
    EXPECT_EQ(calls[0].sender, 2u);
    EXPECT_EQ(calls[0].sequence, 0u);
}

TEST(RoomHostInput, AGatheredStreamPackageIsCutToTheFrameLimitAndKeepsItsOrder) {
    RecordingOutput out;
    HostSettings settings;
    settings.wire.maxFrameBytes = 1024;
    RoomHost host(settings, out);
    for (ConnectionId id = 1; id <= 2; ++id) {
        host.Connected(id, 0);
        host.Received(id, EncodeFrame(Hello{kProtocolMagic, kProtocolVersion, "v"}), 0);
        host.Received(id, EncodeFrame(JoinRandom{{}, 0, true, RoomOptions{}}), 0);
    }
    // 20 entries of 200 bytes are 4000 bytes of data, which needs at least four frames of 1024.
    // The object number doubles as the position, so the order can be checked at the end.
    for (std::uint8_t i = 0; i < 20; ++i)
        host.Received(1, EncodeFrame(StreamBatch{{StreamEntry{i, Bytes(200, i)}}}), 0.01 * i);
    host.Update(1.0);
    std::vector<std::uint32_t> order;
    std::size_t frames = 0;
    SplitFrames(out.sent[2], 1 << 20, [&](const FrameView& f) {
        if (f.type != MessageType::StreamRelayed) return true;
        EXPECT_LE(f.payload.size() + kFrameHeaderBytes, 1024u);
        StreamRelayed m;
        EXPECT_TRUE(DecodeMessage(f.payload, m, WireLimits::Ceilings()));
        for (const auto& e : m.entries) order.push_back(e.entry.objectId);
        ++frames;
        return true;
    });
    EXPECT_GT(frames, 1u);
    ASSERT_EQ(order.size(), 20u);
    for (std::uint32_t i = 0; i < 20; ++i) EXPECT_EQ(order[i], i);
}

// The largest frame the host sent to a connection, header included.
std::size_t LargestFrame(RecordingOutput& out, ConnectionId id) {
    std::size_t largest = 0;
    // The split limit is far above the host's, so a frame that is too large for the host's limit
    // still gets measured here.
    SplitFrames(out.sent[id], 1 << 24, [&](const FrameView& f) {
        largest = std::max(largest, f.payload.size() + kFrameHeaderBytes);
        return true;
    });
    return largest;
}

// Options whose CreateRoom frame just fits `frameBytes`: the join answer, which adds the
// room's name and its actors, would not.
RoomOptions OptionsFillingAFrame(std::size_t frameBytes, const WireLimits& limits) {
    RoomOptions options;
    options.maxPlayers = 16;
    // Starts at half the frame, 2048 for 4096, and grows by one byte, so the result is the largest
    // that still fits. An empty encoding means the limits refused it. If even the first size
    // fails, options comes back without properties, which the caller checks for.
    for (std::size_t size = frameBytes / 2;; ++size) {
        RoomOptions bigger = options;
        bigger.properties = {Property{"l", Value(Bytes(size, 7))}};
        if (EncodeFrame(CreateRoom{bigger}, limits).empty() ||
            EncodeFrame(CreateRoom{bigger}, limits).size() > frameBytes)
            return options;
        options = bigger;
    }
}

struct OversizedRoom {
    const char* name;
    bool growAfterCreation;  // false: the room is asked for at this size
};

class RoomHostOversizedRoom : public ::testing::TestWithParam<OversizedRoom> {};

// A room whose join answer would pass the frame limit would drop every joiner: it is not
// made, or its properties do not grow past what a joiner can read.
TEST_P(RoomHostOversizedRoom, ARoomNeverGrowsPastWhatItsJoinAnswerCanCarry) {
    HostSettings settings;
    settings.wire.maxFrameBytes = 4096;
    // Set equal to the frame limit, so that the frame and not the property limit is what stops the
    // room.
    settings.wire.maxPropertyBytes = 4096;
    RecordingOutput out;
    RoomHost host(settings, out);
    for (ConnectionId id = 1; id <= 2; ++id) {
        host.Connected(id, 0);
        host.Received(id, EncodeFrame(Hello{kProtocolMagic, kProtocolVersion, "v"}), 0);
    }
    const RoomOptions big = OptionsFillingAFrame(settings.wire.maxFrameBytes, settings.wire);
    ASSERT_FALSE(big.properties.empty());
    if (GetParam().growAfterCreation) {
        RoomOptions small;
        small.maxPlayers = 16;
        host.Received(1, EncodeFrame(CreateRoom{small}, settings.wire), 0);
        ASSERT_EQ(Sent<Joined>(out, 1).size(), 1u);
        // The request itself fits a frame; it is refused because the join answer of the grown room
        // would not.
        host.Received(1, EncodeFrame(SetRoomProperties{big.properties}, settings.wire), 0);
        ASSERT_EQ(Sent<Refused>(out, 1).size(), 1u);
        EXPECT_EQ(Sent<Refused>(out, 1)[0].reason, Refusal::Limit);
        // Connection 2 can still join, so the refused properties were not kept.
        host.Received(2, EncodeFrame(JoinRandom{{}, 0, false, {}}, settings.wire), 0);
        EXPECT_EQ(Sent<Joined>(out, 2).size(), 1u);
    } else {
        host.Received(1, EncodeFrame(CreateRoom{big}, settings.wire), 0);
        ASSERT_EQ(Sent<JoinFailed>(out, 1).size(), 1u);
        EXPECT_EQ(Sent<JoinFailed>(out, 1)[0].reason, JoinFailure::RoomLimit);
    }
    for (ConnectionId id = 1; id <= 2; ++id) EXPECT_LE(LargestFrame(out, id), settings.wire.maxFrameBytes);
    EXPECT_TRUE(out.closed.empty());
}

// These names go into the test names as they are, so a new row needs one without spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Rooms, RoomHostOversizedRoom,
                         ::testing::Values(OversizedRoom{"AskedForAtThatSize", false},
                                           OversizedRoom{"GrownByItsMaster", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zenarch::room
