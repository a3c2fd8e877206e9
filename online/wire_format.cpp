/*
 * Writes records as flat bytes and reads them back, with small helpers for single bytes and
 * counted card lists from which the larger records are built. Decoders compare each length with
 * the bytes that remain before reading, and give up at the first mismatch. RegisterCodecs hands
 * the record pairs to the room's registry, while the round deck stays outside it. The field order
 * is the format: a change in an encoder must be made in its decoder and in the fixed offsets too.
 */
#include "online/wire_format.h"

#include <array>
#include <string>

#include "core/deck.h"
#include "online/little_endian.h"
#include "platform/room/codec_registry.h"

namespace zenarch {
namespace {

// Keeps only the low eight bits, so -1 goes out as 255.
void PutU8(std::vector<std::uint8_t>& out, std::int32_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
}

void PutCards(std::vector<std::uint8_t>& out, const CardList& cards) {
    // The count takes one byte, so a list can announce at most 255 cards.
    PutU8(out, cards.Count());
    for (const CardRef& card : cards) out.push_back(card->ByteValue());
}

// Reads the card list at the front of `data` and moves past it; nothing when its count runs
// past the end or a byte is no card of the deck.
std::optional<CardList> TakeCards(std::span<const std::uint8_t>& data) {
    // `data` moves on only after every check has passed, so a refused list leaves it where it was.
    // With bytes 2, a, b, c the list takes a and b, and c is left for the next read.
    if (data.empty()) return std::nullopt;
    const std::size_t count = data[0];
    if (data.size() < 1 + count) return std::nullopt;
    const auto bytes = data.subspan(1, count);
    for (std::uint8_t byte : bytes)
        if (!WireFormat::IsDeckCardByte(byte)) return std::nullopt;
    data = data.subspan(1 + count);
    return CardList::FromBytes(bytes);
}

}  // namespace

bool WireFormat::IsDeckCardByte(std::uint8_t byte) {
    // The low three bits hold the colour and the upper five the value: 43 is 5 * 8 + 3, so value 5
    // and colour 3. The bits could hold up to 7 and 31, hence the range tests.
    const int color = byte & 7;
    const int value = byte >> 3;
    return color <= static_cast<int>(Card::COLOR::PIC) && value >= Card::AS && value <= Card::ROI;
}

std::vector<std::uint8_t> WireFormat::SerializePlayerData(const GorlakPlayer& player) {
    const std::string& name = player.Name();
    std::vector<std::uint8_t> out;
    out.reserve(PLAYER_RECORD_FIXED_BYTES + name.size());
    // Offsets the readers rely on: seat at 0, network id at 1 to 4, length width at 5, name length
    // at 6 to 9, name from 10, human flag last.
    PutU8(out, player.GameIndex);
    PutLittleEndian32(out, static_cast<std::uint32_t>(player.NetworkId));
    out.push_back(NAME_LENGTH_WIDTH);
    PutLittleEndian32(out, static_cast<std::uint32_t>(name.size()));
    out.insert(out.end(), name.begin(), name.end());
    out.push_back(player.IsHuman ? 1 : 0);
    return out;
}

std::optional<std::size_t> WireFormat::GetPlayerDataSize(std::size_t startIndex,
                                                         std::span<const std::uint8_t> data) {
    // The start is tested first because the subtraction is unsigned and would wrap to a huge
    // number for a start past the end.
    if (startIndex > data.size() || data.size() - startIndex < PLAYER_RECORD_FIXED_BYTES) return std::nullopt;
    const auto record = data.subspan(startIndex);
    if (record[5] != NAME_LENGTH_WIDTH) return std::nullopt;
    const std::uint32_t nameBytes = ReadLittleEndian32(record.subspan(6));
    if (nameBytes > MAX_NAME_BYTES) return std::nullopt;
    const std::size_t size = PLAYER_RECORD_FIXED_BYTES + nameBytes;
    if (record.size() < size) return std::nullopt;
    return size;
}

std::optional<GorlakPlayer> WireFormat::DeserializePlayerData(std::span<const std::uint8_t> data) {
    const auto size = GetPlayerDataSize(0, data);
    // The record must fill the buffer exactly, so that the last byte is surely the human flag.
    if (!size || *size != data.size()) return std::nullopt;
    // The name begins at 10 and ends before the flag. A three-byte name makes a record of 14
    // bytes: name at 10 to 12, flag at 13.
    const std::size_t nameStart = 6 + NAME_LENGTH_WIDTH;
    std::string name(data.begin() + static_cast<std::ptrdiff_t>(nameStart), data.end() - 1);
    const auto networkId = static_cast<std::int32_t>(ReadLittleEndian32(data.subspan(1)));
    // The avatar does not travel, so a default one is passed. A flag other than 1 reads as not
    // human.
    return GorlakPlayer::FromReceivedData(networkId, std::move(name), KovoPlayerAvatar{}, data[0], 0,
                                          data.back() == 1);
}

std::vector<std::uint8_t> WireFormat::SerializeGameData(const GameData& data) {
    std::vector<std::uint8_t> out;
    PutU8(out, static_cast<std::int32_t>(data.Players.size()));
    for (const GorlakPlayer& player : data.Players) {
        const auto record = SerializePlayerData(player);
        out.insert(out.end(), record.begin(), record.end());
    }
    PutU8(out, data.DealerIndex);
    PutU8(out, data.TargetPlayerGameIndex);
    return out;
}

std::optional<GameData> WireFormat::DeserializeGameData(std::span<const std::uint8_t> data) {
    // The shortest form is three bytes: a player count of 0, the dealer and the target.
    if (data.size() < 3 || data[0] > MAX_GAME_DATA_PLAYERS) return std::nullopt;
    const std::size_t players = data[0];
    // The two closing bytes are cut off first, so that no player record can reach into them.
    const auto records = data.first(data.size() - 2);
    GameData result;
    std::array<bool, 256> seen{};
    std::size_t at = 1;
    for (std::size_t i = 0; i < players; ++i) {
        const auto size = GetPlayerDataSize(at, records);
        if (!size) return std::nullopt;
        auto player = DeserializePlayerData(records.subspan(at, *size));
        // Two records for the same seat make the whole table data invalid.
        if (!player || seen[static_cast<std::size_t>(player->GameIndex)]) return std::nullopt;
        seen[static_cast<std::size_t>(player->GameIndex)] = true;
        result.Players.push_back(std::move(*player));
        at += *size;
    }
    // The records must end just where the closing bytes begin; a gap means that the count and the
    // contents disagree.
    if (at != records.size()) return std::nullopt;
    result.DealerIndex = data[data.size() - 2];
    result.TargetPlayerGameIndex = data[data.size() - 1];
    return result;
}

std::vector<std::uint8_t> WireFormat::SerializeListCard(const CardList& cards) {
    std::vector<std::uint8_t> out;
    out.reserve(1 + static_cast<std::size_t>(cards.Count()));
    PutCards(out, cards);
    return out;
}

std::optional<CardList> WireFormat::DeserializeListCard(std::span<const std::uint8_t> data) {
    // No bytes at all is accepted as an empty list, just like a single count byte of 0.
    if (data.empty()) return CardList{};
    auto cards = TakeCards(data);
    if (!cards || !data.empty()) return std::nullopt;
    return cards;
}

std::vector<std::uint8_t> WireFormat::SerializePliData(const PliData& data) {
    std::vector<std::uint8_t> out;
    PutU8(out, data.TargetGameIndex);
    out.push_back(data.IsRevolution ? 1 : 0);
    for (const CardList& hand : data.PlayersHand) PutCards(out, hand);
    PutCards(out, data.PlayedCards);
    PutCards(out, data.PliCards);
    for (std::int32_t rank : data.Ranks) PutU8(out, rank);
    // The passed seats have no count of their own and run to the end of the buffer, so they must
    // stay the last field.
    for (std::int32_t seat : data.PassedPlayers) PutU8(out, seat);
    return out;
}

std::optional<PliData> WireFormat::DeserializePliData(std::span<const std::uint8_t> data, int playerCount) {
    if (playerCount <= 0 || data.size() < 2) return std::nullopt;
    PliData result;
    result.TargetGameIndex = data[0];
    result.IsRevolution = data[1] == 1;
    data = data.subspan(2);
    // The number of hands is not in the bytes. With another player count than the sender's, the
    // pile would be read as a hand or a hand as the pile.
    for (int seat = 0; seat < playerCount; ++seat) {
        auto hand = TakeCards(data);
        if (!hand) return std::nullopt;
        result.PlayersHand.push_back(std::move(*hand));
    }
    auto played = TakeCards(data);
    if (!played) return std::nullopt;
    auto trick = TakeCards(data);
    if (!trick) return std::nullopt;
    result.PlayedCards = std::move(*played);
    result.PliCards = std::move(*trick);
    const auto count = static_cast<std::size_t>(playerCount);
    if (data.size() < count) return std::nullopt;
    // A free place was written as 255 and becomes -1 again, as does any byte that is no seat. At a
    // table of four, 3, 255, 255, 255 gives 3, -1, -1, -1.
    for (std::uint8_t place : data.first(count)) result.Ranks.push_back(place < playerCount ? place : -1);
    // Whatever follows the places is passed seats: six bytes left at a table of four are four
    // places and two passed seats. Their range is not tested here; PliDataFault does that.
    for (std::uint8_t seat : data.subspan(count)) result.PassedPlayers.push_back(seat);
    return result;
}

std::vector<std::uint8_t> WireFormat::SerializeRoundData(const CardList& deck) { return deck.GetBytes(); }

std::optional<CardList> WireFormat::DeserializeRoundData(std::span<const std::uint8_t> data) {
    // There is no count byte, so the length itself must equal the size of the deck. Together with
    // the test for repeats, this also rules out a missing card.
    if (data.size() != static_cast<std::size_t>(Deck::TOTAL_CARDS)) return std::nullopt;
    std::array<bool, 256> seen{};
    for (std::uint8_t byte : data) {
        if (!IsDeckCardByte(byte) || seen[byte]) return std::nullopt;
        seen[byte] = true;
    }
    return CardList::FromBytes(data);
}

namespace {

// A codec's decoder as the registry wants it: the record into `out`, false when refused.
template <class T, class Decode>
room::CodecRegistry::Decoder<T> Into(Decode decode) {
    // The decode function is copied into the returned lambda, which outlives this call. `out` is
    // written only on success.
    return [decode](std::span<const std::uint8_t> bytes, T& out) {
        auto value = decode(bytes);
        if (!value) return false;
        out = std::move(*value);
        return true;
    };
}

}  // namespace

void WireFormat::RegisterCodecs(room::CodecRegistry& codecs, int playerCount) {
    codecs.Register<GameData>(GAME_DATA_CODE, SerializeGameData, Into<GameData>(DeserializeGameData));
    codecs.Register<GorlakPlayer>(PLAYER_DATA_CODE, SerializePlayerData,
                                  Into<GorlakPlayer>(DeserializePlayerData));
    codecs.Register<CardList>(LIST_CARD_CODE, SerializeListCard, Into<CardList>(DeserializeListCard));
    // The registry's decoder receives only bytes, so the player count is captured by value at
    // registration. A later change of the count would not reach this codec.
    codecs.Register<PliData>(PLI_DATA_CODE, SerializePliData,
                             Into<PliData>([playerCount](std::span<const std::uint8_t> bytes) {
                                 return DeserializePliData(bytes, playerCount);
                             }));
}

}  // namespace zenarch
