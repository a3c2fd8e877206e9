/*
 * Pins the byte layouts that WireFormat writes and reads for players, game data, card lists, pli
 * snapshots and round decks. Small builders make the input values, and the round-trip tests
 * encode, decode and encode again, so a field lost on either side shows up as a difference in
 * bytes. The refusal tests mostly start from a valid encoding and damage one place, so a rejection
 * can be tied to that change. The last test sends some of the same values through a CodecRegistry,
 * which tells them apart by a one-byte code.
 */
#include "online/wire_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/deck.h"
#include "platform/room/codec_registry.h"

namespace zenarch {
namespace {

using Bytes = std::vector<std::uint8_t>;

GorlakPlayer Player(std::int32_t gameIndex, std::int32_t networkId, std::string name, bool isHuman) {
    return GorlakPlayer::FromReceivedData(networkId, std::move(name), KovoPlayerAvatar{}, gameIndex, 0,
                                          isHuman);
}

// The colour sits in the low three bits and the value starts at bit 3, so colour 1 with value 3
// gives 1 | 24 = 25. Nothing is masked: a colour above 7 would spill into the value bits, and a
// value above 31 would lose its top bits in the cast.
std::uint8_t CardByte(Card::COLOR color, int value) {
    return static_cast<std::uint8_t>(static_cast<int>(color) | (value << 3));
}

// Takes card bytes alone, without the count byte that SerializeListCard puts in front.
CardList Cards(std::initializer_list<std::uint8_t> bytes) { return CardList::FromBytes(Bytes(bytes)); }

// Builds the deck colour by colour, with values ascending inside each colour: 4 colours times 13
// values. It relies on the numbers 0 to 3 being the four suits. The round tests need these bytes
// to be distinct, since they create a duplicate by copying one over another.
Bytes FullDeckBytes() {
    Bytes deck;
    for (int color = 0; color < 4; ++color)
        for (int value = Card::AS; value <= Card::ROI; ++value)
            deck.push_back(CardByte(static_cast<Card::COLOR>(color), value));
    return deck;
}

const std::uint8_t kAceOfHearts = CardByte(Card::COLOR::COEUR, Card::AS);
const std::uint8_t kKingOfSpades = CardByte(Card::COLOR::PIC, Card::ROI);
const std::uint8_t kTwoOfClubs = CardByte(Card::COLOR::TREFLE, Card::DEUX);

// The layout is game index (1 byte), network id (4, low byte first), the width of the length field
// (1, always 4 here), name length (4, low byte first), name bytes, then the human flag. That makes
// 11 bytes plus the name. Network id 0x01020304 therefore goes out as 4, 3, 2, 1, and -1 as four
// 0xFF bytes.
TEST(PlayerRecordWire, HasTheDocumentedLayout) {
    struct Case {
        const char* what;
        GorlakPlayer player;
        Bytes bytes;
    };
    const std::vector<Case> cases = {
        {"empty name", Player(2, 0x01020304, "", true), {2, 4, 3, 2, 1, 4, 0, 0, 0, 0, 1}},
        {"ascii name", Player(0, 7, "Al", false), {0, 7, 0, 0, 0, 4, 2, 0, 0, 0, 'A', 'l', 0}},
        // Two letters of two bytes each: the length counts bytes.
        {"non-ascii name",
         Player(1, -1, "\xC3\xA9\xC3\xA0", true),
         {1, 0xFF, 0xFF, 0xFF, 0xFF, 4, 4, 0, 0, 0, 0xC3, 0xA9, 0xC3, 0xA0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Bytes encoded = WireFormat::SerializePlayerData(c.player);
        EXPECT_EQ(encoded, c.bytes);
        // The size is worked out from the record's own length field, so it has to agree with what
        // the encoder produced.
        EXPECT_EQ(WireFormat::GetPlayerDataSize(0, encoded), c.bytes.size());
        const auto decoded = WireFormat::DeserializePlayerData(encoded);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->GameIndex, c.player.GameIndex);
        EXPECT_EQ(decoded->NetworkId, c.player.NetworkId);
        EXPECT_EQ(decoded->Name(), c.player.Name());
        EXPECT_EQ(decoded->IsHuman, c.player.IsHuman);
        // The record has no byte for the season rank, so a decoded player reports 0.
        EXPECT_EQ(decoded->SeasonRank, 0);
        // Encoding again catches a difference in a field that the comparisons above leave out.
        EXPECT_EQ(WireFormat::SerializePlayerData(*decoded), encoded);
    }
}

// Flags 2 and 255 do not make the record malformed: it decodes, but as a player who is not human.
// The flag is the eleventh and last byte because the name is empty.
TEST(PlayerRecordWire, HumanFlagIsTrueOnlyForOne) {
    for (std::uint8_t flag : {0, 1, 2, 255}) {
        const auto decoded = WireFormat::DeserializePlayerData(Bytes{0, 0, 0, 0, 0, 4, 0, 0, 0, 0, flag});
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->IsHuman, flag == 1) << int(flag);
    }
}

TEST(PlayerRecordWire, RefusesMalformedRecords) {
    // Offsets used below: 0 game index, 1 to 4 network id, 5 length width, 6 to 9 name length, 10
    // and 11 the letters, 12 the human flag.
    const Bytes good = {0, 7, 0, 0, 0, 4, 2, 0, 0, 0, 'A', 'l', 0};
    // Copies the good record and changes one byte, so the cases do not affect each other.
    auto with = [&](std::size_t at, std::uint8_t byte) {
        Bytes bytes = good;
        bytes[at] = byte;
        return bytes;
    };
    // This record agrees with itself: 10 header bytes, 65 letters and a flag, 76 bytes in all.
    // Only the limit on the name length can refuse it, not a check against the buffer.
    Bytes longName = {0, 7, 0, 0, 0, 4, 65, 0, 0, 0};
    longName.resize(longName.size() + 65, 'a');
    longName.push_back(1);
    struct Case {
        const char* what;
        Bytes bytes;
    };
    // Setting byte 9 to 1 turns the length 2 into 2 + 16777216, so a decoder that looked at the
    // low length byte alone would wrongly accept that case. The cut at 8 bytes ends inside the
    // length field, and dropping the last two bytes removes the flag and one letter.
    const std::vector<Case> cases = {
        {"empty", {}},
        {"header cut short", Bytes(good.begin(), good.begin() + 8)},
        {"name cut short", Bytes(good.begin(), good.end() - 2)},
        {"human flag missing", Bytes(good.begin(), good.end() - 1)},
        {"a byte too many",
         [&] {
             Bytes b = good;
             b.push_back(0);
             return b;
         }()},
        {"length width 3", with(5, 3)},
        {"length width 8", with(5, 8)},
        {"name length past the buffer", with(6, 200)},
        {"name length in the high bytes", with(9, 1)},
        {"name longer than 64 bytes", longName},
    };
    for (const Case& c : cases) EXPECT_FALSE(WireFormat::DeserializePlayerData(c.bytes)) << c.what;
}

// Two filler bytes put the record at offset 2, where its size is 11 + 3 = 14. Read from offset 3,
// each field is taken one byte late: the width is then read from the low length byte, which is 3
// and not 4, so no size comes back. Offsets at or past the end give no size either.
TEST(PlayerRecordWire, SizeIsReadAtItsStartAndNeverPastTheBuffer) {
    Bytes bytes = {9, 9};
    const Bytes record = WireFormat::SerializePlayerData(Player(1, 3, "Bob", true));
    bytes.insert(bytes.end(), record.begin(), record.end());
    EXPECT_EQ(WireFormat::GetPlayerDataSize(2, bytes), 14u);
    EXPECT_FALSE(WireFormat::GetPlayerDataSize(3, bytes));
    EXPECT_FALSE(WireFormat::GetPlayerDataSize(bytes.size(), bytes));
    EXPECT_FALSE(WireFormat::GetPlayerDataSize(bytes.size() + 5, bytes));
}

TEST(GameDataWire, RoundTripsWithTheDocumentedLength) {
    GameData data;
    data.Players = {Player(0, 1, "A", true), Player(1, 2, "B", false), Player(2, 3, "C", true)};
    data.DealerIndex = 2;
    data.TargetPlayerGameIndex = 1;
    const Bytes encoded = WireFormat::SerializeGameData(data);
    ASSERT_EQ(encoded.size(), 39u);  // 1 + 3 records of 12 + dealer + target
    // The count comes first, the records fill bytes 1 to 36, and the dealer and target indices
    // close the message.
    EXPECT_EQ(encoded[0], 3);
    EXPECT_EQ(encoded[37], 2);
    EXPECT_EQ(encoded[38], 1);
    const auto decoded = WireFormat::DeserializeGameData(encoded);
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->Players.size(), 3u);
    EXPECT_EQ(decoded->Players[2].Name(), "C");
    EXPECT_EQ(decoded->Players[1].NetworkId, 2);
    EXPECT_EQ(decoded->DealerIndex, 2);
    EXPECT_EQ(decoded->TargetPlayerGameIndex, 1);
    EXPECT_EQ(WireFormat::SerializeGameData(*decoded), encoded);

    // Having no players is valid. The dealer index is not checked against the players either: 3 is
    // kept although the list is empty.
    const GameData none;
    EXPECT_EQ(WireFormat::SerializeGameData(none), (Bytes{0, 0, 0}));
    const auto empty = WireFormat::DeserializeGameData(Bytes{0, 3, 1});
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->Players.empty());
    EXPECT_EQ(empty->DealerIndex, 3);
}

// Leaves the dealer and target at their defaults, so the cases differ in their players alone.
Bytes GameDataBytes(std::vector<GorlakPlayer> players) {
    GameData data;
    data.Players = std::move(players);
    return WireFormat::SerializeGameData(data);
}

TEST(GameDataWire, RefusesMalformedRecords) {
    // With one-letter names this is 1 + 12 + 12 + 2 = 27 bytes.
    const Bytes two = GameDataBytes({Player(0, 1, "A", true), Player(1, 2, "B", true)});
    // With a count of 3, a third record would have to start at the two index bytes. With a count
    // of 1, 14 bytes would remain where exactly 2 are expected.
    Bytes countTooHigh = two;
    countTooHigh[0] = 3;
    Bytes countTooLow = two;
    countTooLow[0] = 1;
    Bytes badInner = two;
    badInner[1 + 5] = 3;  // the first record's length width
    // Inserted just before the two indices, so the last two bytes still look right and only the
    // total length gives the extra byte away.
    Bytes extra = two;
    extra.insert(extra.end() - 2, 0);
    struct Case {
        const char* what;
        Bytes bytes;
    };
    const std::vector<Case> cases = {
        {"empty", {}},
        {"no dealer nor target", {0}},
        {"target missing", {0, 1}},
        {"more records announced than sent", countTooHigh},
        {"fewer records announced than sent", countTooLow},
        {"a bad inner record", badInner},
        {"a stray byte between records and indices", extra},
        {"cut in the last record", Bytes(two.begin(), two.end() - 3)},
        {"five players",
         GameDataBytes({Player(0, 1, "A", true), Player(1, 2, "B", true), Player(2, 3, "C", true),
                        Player(3, 4, "D", true), Player(4, 5, "E", true)})},
        {"one game index twice", GameDataBytes({Player(1, 1, "A", true), Player(1, 2, "B", true)})},
        {"a count of 255 and nothing behind", {255, 0, 0}},
    };
    for (const Case& c : cases) EXPECT_FALSE(WireFormat::DeserializeGameData(c.bytes)) << c.what;
}

TEST(CardListWire, RoundTripsAndRefusesWhatIsNoList) {
    EXPECT_EQ(WireFormat::SerializeListCard(CardList{}), (Bytes{0}));
    const Bytes two = {2, kAceOfHearts, kKingOfSpades};
    EXPECT_EQ(WireFormat::SerializeListCard(Cards({kAceOfHearts, kKingOfSpades})), two);
    const auto decoded = WireFormat::DeserializeListCard(two);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(WireFormat::SerializeListCard(*decoded), two);

    // A count of 0 (and an empty array) is the absent list, which receivers hold as empty.
    for (const Bytes& absent : {Bytes{}, Bytes{0}}) {
        const auto list = WireFormat::DeserializeListCard(absent);
        ASSERT_TRUE(list);
        EXPECT_TRUE(list->IsEmpty());
    }
    struct Case {
        const char* what;
        Bytes bytes;
    };
    // The count has to match the remaining bytes exactly, neither more nor fewer. The other cases
    // have a correct count and a byte outside the deck: colour 5 with value 3 is 5 | 24 = 29, and
    // 255 splits into colour 7 and value 31.
    const std::vector<Case> refused = {
        {"count past the buffer", {3, kAceOfHearts, kKingOfSpades}},
        {"a byte left over", {1, kAceOfHearts, kKingOfSpades}},
        {"a joker", {1, CardByte(Card::COLOR::JOKER, 0)}},
        {"colour 5", {1, static_cast<std::uint8_t>(5 | (3 << 3))}},
        {"value 0", {1, CardByte(Card::COLOR::COEUR, 0)}},
        {"value 14", {1, CardByte(Card::COLOR::PIC, 14)}},
        {"byte 255", {1, 255}},
    };
    for (const Case& c : refused) EXPECT_FALSE(WireFormat::DeserializeListCard(c.bytes)) << c.what;
}

// Counting the accepted bytes over the whole range and then finding each deck byte accepted proves
// both directions: nothing is missing and nothing extra gets through. The loop variable is an int
// because a std::uint8_t would wrap to 0 and never reach 256.
TEST(CardListWire, DeckCardBytesAreExactlyTheFiftyTwo) {
    int real = 0;
    for (int byte = 0; byte < 256; ++byte)
        real += WireFormat::IsDeckCardByte(static_cast<std::uint8_t>(byte));
    EXPECT_EQ(real, Deck::TOTAL_CARDS);
    for (std::uint8_t byte : FullDeckBytes()) EXPECT_TRUE(WireFormat::IsDeckCardByte(byte)) << int(byte);
}

// Hands of 1, 0, 2 and 0 cards are chosen so that empty hands are covered between and after filled
// ones; each still takes a count byte. Ranks are listed by place and hold seats: seat 1 came
// first, seat 3 second, and -1 marks a place still free.
PliData FourSeatSnapshot() {
    PliData data;
    data.TargetGameIndex = 2;
    data.IsRevolution = true;
    data.PlayersHand = {Cards({kAceOfHearts}), Cards({}), Cards({kKingOfSpades, kTwoOfClubs}), Cards({})};
    data.PlayedCards = Cards({CardByte(Card::COLOR::CARREAU, Card::SEPT)});
    data.PliCards = Cards({CardByte(Card::COLOR::COEUR, Card::DIX), CardByte(Card::COLOR::PIC, Card::DIX)});
    data.Ranks = {1, 3, -1, -1};
    data.PassedPlayers = {0, 3};
    return data;
}

TEST(PliDataWire, RoundTripsWithTheDocumentedLength) {
    const PliData data = FourSeatSnapshot();
    // Byte positions, which later cuts depend on: 0 target, 1 revolution, 2 to 8 the hands, 9 and
    // 10 the played cards, 11 to 13 the pli, 14 to 17 the ranks, 18 and 19 the passed seats.
    const Bytes encoded = WireFormat::SerializePliData(data);
    // 2 + (4 + 3 hand cards) + (1 + 1) + (1 + 2) + 4 ranks + 2 passed seats.
    ASSERT_EQ(encoded.size(), 2u + 7u + 2u + 3u + 4u + 2u);
    EXPECT_EQ(encoded[0], 2);
    EXPECT_EQ(encoded[1], 1);
    EXPECT_EQ(Bytes(encoded.end() - 6, encoded.end()), (Bytes{1, 3, 0xFF, 0xFF, 0, 3}));
    // The seat count is not in the bytes, so the reader must supply it. It fixes how many hands
    // and ranks to read; whatever follows the ranks is taken as passed seats.
    const auto decoded = WireFormat::DeserializePliData(encoded, 4);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->TargetGameIndex, 2);
    EXPECT_TRUE(decoded->IsRevolution);
    ASSERT_EQ(decoded->PlayersHand.size(), 4u);
    EXPECT_EQ(decoded->PlayersHand[2].Count(), 2);
    EXPECT_EQ(decoded->PlayedCards.Count(), 1);
    EXPECT_EQ(decoded->PliCards.Count(), 2);
    EXPECT_EQ(decoded->Ranks, (std::vector<std::int32_t>{1, 3, -1, -1}));
    EXPECT_EQ(decoded->PassedPlayers, (std::vector<std::int32_t>{0, 3}));
    EXPECT_EQ(WireFormat::SerializePliData(*decoded), encoded);
}

TEST(PliDataWire, EndsAfterTheRanksWhenNobodyPassed) {
    PliData data = FourSeatSnapshot();
    data.PassedPlayers.clear();
    data.Ranks = {-1, -1, -1, -1};
    const Bytes encoded = WireFormat::SerializePliData(data);
    EXPECT_EQ(Bytes(encoded.end() - 4, encoded.end()), (Bytes{0xFF, 0xFF, 0xFF, 0xFF}));
    const auto decoded = WireFormat::DeserializePliData(encoded, 4);
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(decoded->PassedPlayers.empty());
    // Any rank byte that is no seat of the table reads as a free place.
    Bytes ranks = encoded;
    // Seats at this table run from 0 to 3, so 4 and 200 both become -1, while 3 is kept and the
    // untouched 0xFF stays -1.
    ranks[ranks.size() - 4] = 4;
    ranks[ranks.size() - 3] = 200;
    ranks[ranks.size() - 2] = 3;
    const auto mixed = WireFormat::DeserializePliData(ranks, 4);
    ASSERT_TRUE(mixed);
    EXPECT_EQ(mixed->Ranks, (std::vector<std::int32_t>{-1, -1, 3, -1}));
}

TEST(PliDataWire, RefusesSnapshotsThatDoNotHoldTheirCounts) {
    const Bytes good = WireFormat::SerializePliData(FourSeatSnapshot());
    Bytes handPastEnd = good;
    handPastEnd[2] = 250;  // first hand's count
    Bytes notACard = good;
    notACard[3] = 0;  // first hand's card
    struct Case {
        const char* what;
        Bytes bytes;
        int players = 4;
    };
    // The cuts use the snapshot's positions: 9 bytes end right after the last hand, and 16 bytes
    // leave two of the four ranks. Read at five seats, the played cards are taken as a fifth hand
    // and the pli as the played cards. Rank byte 1 then becomes the pli's count and rank byte 3
    // its card, which has value 0 and is refused.
    const std::vector<Case> cases = {
        {"empty", {}},
        {"target only", {2}},
        {"a hand's count past the end", handPastEnd},
        {"a byte that is no card", notACard},
        {"hands but no pile", Bytes(good.begin(), good.begin() + 9)},
        {"ranks cut short", Bytes(good.begin(), good.begin() + 16)},
        {"read at five seats", good, 5},
        {"no seats", good, 0},
    };
    for (const Case& c : cases) EXPECT_FALSE(WireFormat::DeserializePliData(c.bytes, c.players)) << c.what;
}

TEST(RoundDataWire, IsTheFiftyTwoCardsEachOnce) {
    // A round has no count byte: it is 52 card bytes, and their order survives the round trip.
    const Bytes deck = FullDeckBytes();
    const auto decoded = WireFormat::DeserializeRoundData(deck);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Count(), 52);
    EXPECT_EQ(WireFormat::SerializeRoundData(*decoded), deck);

    // The length is still 52 and each byte is a real card, so only a check for repeats can refuse
    // this.
    Bytes twice = deck;
    twice[51] = twice[0];
    Bytes joker = deck;
    joker[10] = CardByte(Card::COLOR::JOKER, 0);
    Bytes longer = deck;
    longer.push_back(deck[0]);
    struct Case {
        const char* what;
        Bytes bytes;
    };
    const std::vector<Case> cases = {
        {"empty", {}},
        {"51 cards", Bytes(deck.begin(), deck.end() - 1)},
        {"53 bytes", longer},
        {"a card twice", twice},
        {"a joker", joker},
        {"a count byte in front",
         [&] {
             // The last card is dropped so that the total stays 52 and the length check alone
             // cannot refuse it. The leading 52 reads as colour 4, value 6, which is not in the
             // deck.
             Bytes b{52};
             b.insert(b.end(), deck.begin(), deck.end() - 1);
             return b;
         }()},
    };
    for (const Case& c : cases) EXPECT_FALSE(WireFormat::DeserializeRoundData(c.bytes)) << c.what;
}

TEST(WireCodecs, TravelThroughTheRegistryUnderTheirCodes) {
    room::CodecRegistry codecs;
    // The seat count is given at registration because a snapshot does not carry it and Decode
    // receives nothing but the record.
    WireFormat::RegisterCodecs(codecs, 4);
    struct Case {
        std::uint8_t code;
        // Make may yield no value, so the loop asserts on it before dereferencing.
        std::optional<room::Value> value;
    };
    GameData game;
    game.Players = {Player(0, 1, "A", true)};
    const std::vector<Case> cases = {
        {0x53, codecs.Make(game)},
        {0x54, codecs.Make(Player(1, 5, "Zed", false))},
        {0x43, codecs.Make(Cards({kAceOfHearts}))},
        {0x44, codecs.Make(FourSeatSnapshot())},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.value);
        const auto& record = std::get<room::Record>(*c.value);
        EXPECT_EQ(record.code, c.code);
        EXPECT_TRUE(codecs.Decode(record).has_value()) << int(c.code);
        // A record cut in half decodes to nothing, never to part of a record.
        room::Record cut = record;
        // Keep the card list above non-empty. An empty one is a single 0 byte, half of that is no
        // bytes at all, and DeserializeListCard accepts that as an empty list.
        cut.bytes.resize(record.bytes.size() / 2);
        EXPECT_FALSE(codecs.Decode(cut).has_value()) << int(c.code);
    }
    // Index 3 is the snapshot, so this depends on the order of the cases above.
    const auto snapshot = codecs.Decode(std::get<room::Record>(*cases[3].value));
    EXPECT_EQ(std::any_cast<PliData>(snapshot).PlayersHand.size(), 4u);
}

}  // namespace
}  // namespace zenarch
