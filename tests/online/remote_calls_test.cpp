/*
 * Checks the layout of the calls and streams that peers exchange, mostly by building arguments
 * with the sending function and reading them back with the receiving one. The readers return an
 * empty optional for a wrong count, type, size or range, and the tests probe the values just
 * outside each limit. No room is involved: Call() assembles the received call by hand.
 */
#include "online/remote_calls.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include "online/wire_format.h"
#include "platform/room/codec_registry.h"

namespace zenarch {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Records run parallel to the arguments: entry i is the decoded form of argument i, and an empty
// any stands where there is none.
room::CallInfo Call(std::vector<room::Value> args, std::vector<std::any> records = {}) {
    room::CallInfo call;
    call.args = std::move(args);
    call.records = std::move(records);
    return call;
}

TEST(RemoteCallNames, AreTheMemberNames) {
    EXPECT_EQ(RemoteCallName(RemoteCalls::SyncGameData), "SyncGameData");
    EXPECT_EQ(RemoteCallName(RemoteCalls::SyncClientReadyForNextRound), "SyncClientReadyForNextRound");
    EXPECT_EQ(RemoteCallName(RemoteCalls::Kick), "Kick");
    // A number that belongs to no call gives an empty name.
    EXPECT_EQ(RemoteCallName(static_cast<RemoteCalls>(11)), "");
}

TEST(SeatCalls, CarryASeatOfTheTable) {
    struct Case {
        const char* what;
        std::vector<room::Value> args;
        std::optional<int> seat;
    };
    const std::vector<Case> cases = {
        {"seat 0", SeatCallArgs(0), 0},
        {"last seat", SeatCallArgs(3), 3},
        // A 4 or a 5 at four seats is no seat, not seat 0 or 1 after a wrap.
        {"one past the table", SeatCallArgs(4), std::nullopt},
        {"five", SeatCallArgs(5), std::nullopt},
        {"255", SeatCallArgs(255), std::nullopt},
        {"no argument", {}, std::nullopt},
        {"two arguments", {std::uint8_t{1}, std::uint8_t{1}}, std::nullopt},
        {"an int", {std::int32_t{1}}, std::nullopt},
    };
    // The 4 is the number of seats, so 0 to 3 pass. The type counts as well: an int32 holding 1 is
    // refused although 1 is a seat.
    for (const Case& c : cases) EXPECT_EQ(DecodeSeatCall(Call(c.args), 4), c.seat) << c.what;
}

TEST(SeatCalls, PlaysCarryTheSeatAndADecodedCardList) {
    room::CodecRegistry codecs;
    // The codecs must be registered first, because the card list travels as a record that they
    // encode and decode.
    WireFormat::RegisterCodecs(codecs, 4);
    // 9 is colour 1 with value 1, and 17 is colour 1 with value 2.
    const CardList cards = CardList::FromBytes(Bytes{9, 17});
    const auto args = SeatCardsCallArgs(codecs, 2, cards);
    ASSERT_EQ(args.size(), 2u);
    const auto decoded =
        DecodeSeatCardsCall(Call(args, {std::any{}, codecs.Decode(std::get<room::Record>(args[1]))}), 4);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->GameIndex, 2);
    EXPECT_EQ(decoded->Cards.GetBytes(), cards.GetBytes());

    // The seat off the table, or a card list the codec refused, drops the call.
    EXPECT_FALSE(DecodeSeatCardsCall(Call({std::uint8_t{4}, args[1]}, {std::any{}, CardList{}}), 4));
    EXPECT_FALSE(DecodeSeatCardsCall(Call({std::uint8_t{1}, args[1]}, {std::any{}, std::any{}}), 4));
    EXPECT_FALSE(DecodeSeatCardsCall(Call({std::uint8_t{1}}), 4));
}

TEST(RoundDataCall, CarriesTheWholeDeck) {
    // Builds all 52 card bytes from 8 (colour 0, value 1) to 107 (colour 3, value 13). The deck's
    // order must survive the trip, since the bytes are compared in sequence.
    Bytes deck;
    for (int color = 0; color < 4; ++color)
        for (int value = 1; value <= 13; ++value)
            deck.push_back(static_cast<std::uint8_t>(color | (value << 3)));
    const auto args = RoundDataCallArgs(CardList::FromBytes(deck));
    const auto decoded = DecodeRoundDataCall(Call(args));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->GetBytes(), deck);
    // One card short is refused, and so is a single byte in place of a byte array.
    EXPECT_FALSE(DecodeRoundDataCall(Call({Bytes(deck.begin(), deck.end() - 1)})));
    EXPECT_FALSE(DecodeRoundDataCall(Call({std::uint8_t{0}})));
}

TEST(ChatPayload, IsTwoBytes) {
    EXPECT_EQ(SerializeChatData({3, 17}), (Bytes{3, 17}));
    const auto chat = DeserializeChatData(Bytes{3, 17});
    ASSERT_TRUE(chat);
    EXPECT_EQ(chat->SenderGameIndex, 3);
    EXPECT_EQ(chat->SentenceIndex, 17);
    for (const Bytes& bad : {Bytes{}, Bytes{1}, Bytes{1, 2, 3}})
        EXPECT_FALSE(DeserializeChatData(bad)) << bad.size();
    EXPECT_TRUE(DecodeChatCall(Call({Bytes{0, 1}})));
    // Two characters have the right length, but a string is not a byte array.
    EXPECT_FALSE(DecodeChatCall(Call({std::string("01")})));
}

Bytes TwoFloats(float a, float b) { return SerializeLobbyTimers(a, b); }

TEST(LobbyTimerStream, KeepsOnlyFiniteSecondCounts) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        float lobby, starting;
        std::optional<float> lobbyRead, startingRead;
    };
    const std::vector<Case> cases = {
        {"both good", 12.5f, 3.0f, 12.5f, 3.0f},
        {"zero", 0.0f, 0.0f, 0.0f, 0.0f},
        {"negative lobby", -1.0f, 3.0f, std::nullopt, 3.0f},
        {"NaN starting", 4.0f, nan, 4.0f, std::nullopt},
        {"infinite", inf, -inf, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        // The two timers are judged separately: a stream of the right size is read even if both
        // values are bad, and each bad one is merely left empty. A good starting time thus
        // survives a negative lobby time.
        const auto read = DeserializeLobbyTimers(TwoFloats(c.lobby, c.starting));
        ASSERT_TRUE(read) << c.what;
        EXPECT_EQ(read->LobbyTimer, c.lobbyRead) << c.what;
        EXPECT_EQ(read->StartingTimer, c.startingRead) << c.what;
    }
    // Two four-byte floats make 8 bytes, so one byte fewer or more refuses the whole stream.
    EXPECT_FALSE(DeserializeLobbyTimers(Bytes(7, 0)));
    EXPECT_FALSE(DeserializeLobbyTimers(Bytes(9, 0)));
}

TEST(SeatStateStream, KeepsOnlyStates) {
    for (std::int32_t state : {0, 7, 13}) EXPECT_EQ(DeserializeSeatState(SerializeSeatState(state)), state);
    // The writer lets any number through, so the reader has to enforce the range 0 to 13. The last
    // number has a zero low byte and would pass as state 0 if it were cut down to one byte.
    for (std::int32_t notAState : {-1, 14, 1 << 20})
        EXPECT_FALSE(DeserializeSeatState(SerializeSeatState(notAState))) << notAState;
    EXPECT_FALSE(DeserializeSeatState(Bytes{1, 0, 0}));
}

}  // namespace
}  // namespace zenarch
