#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/card_list.h"
#include "game/pli_data.h"
#include "online/game_data.h"
#include "players/gorlak_player.h"

namespace zenarch {

namespace room {
class CodecRegistry;
}

// The byte forms of the records an online table sends through the room service. Every
// decoder takes bytes from another peer and answers nothing (never a partial record) when
// they are not exactly what the matching encoder writes: a length that runs past the
// buffer, a name longer than any profile name, a byte that is no card of the deck, bytes
// left over. The caller logs and drops the call that carried them.
class WireFormat {
public:
    // Type codes of the records, written by the service in front of the bytes.
    static constexpr std::uint8_t GAME_DATA_CODE = 0x53;    // 'S'
    static constexpr std::uint8_t PLAYER_DATA_CODE = 0x54;  // 'T'
    static constexpr std::uint8_t LIST_CARD_CODE = 0x43;    // 'C'
    static constexpr std::uint8_t PLI_DATA_CODE = 0x44;     // 'D'

    // The width of the name-length field of a player record: always 4.
    static constexpr std::uint8_t NAME_LENGTH_WIDTH = 4;
    // A player name is at most 12 letters of at most two UTF-8 bytes; 64 leaves room and
    // keeps a forged length from making a receiver allocate a buffer's worth of name.
    static constexpr std::size_t MAX_NAME_BYTES = 64;
    // A player record without its name: index, id, width, length, human flag.
    static constexpr std::size_t PLAYER_RECORD_FIXED_BYTES = 11;
    // An online table seats four.
    static constexpr std::size_t MAX_GAME_DATA_PLAYERS = 4;
    static constexpr std::size_t CHAT_DATA_BYTES = 2;

    static std::vector<std::uint8_t> SerializePlayerData(const GorlakPlayer& player);
    static std::optional<GorlakPlayer> DeserializePlayerData(std::span<const std::uint8_t> data);
    // The length of the player record that begins at `startIndex`, read from its header;
    // nothing when the header or the record it announces does not fit in `data`, or the
    // header is not one the encoder writes.
    static std::optional<std::size_t> GetPlayerDataSize(std::size_t startIndex,
                                                        std::span<const std::uint8_t> data);

    static std::vector<std::uint8_t> SerializeGameData(const GameData& data);
    static std::optional<GameData> DeserializeGameData(std::span<const std::uint8_t> data);

    // A count byte, then the cards. A list of no cards comes back empty: every receiver
    // treats the absent list of a count of 0 as an empty one.
    static std::vector<std::uint8_t> SerializeListCard(const CardList& cards);
    static std::optional<CardList> DeserializeListCard(std::span<const std::uint8_t> data);

    // The snapshot holds one hand and one rank per seat; both sides use the configured
    // player count, which the bytes do not carry. The encoder writes the played pile, the
    // trick and the passed seats of the record, which its caller fills from the live table.
    static std::vector<std::uint8_t> SerializePliData(const PliData& data);
    static std::optional<PliData> DeserializePliData(std::span<const std::uint8_t> data, int playerCount);

    // The master's shuffled deck: one byte per card, every card of the deck exactly once.
    static std::vector<std::uint8_t> SerializeRoundData(const CardList& deck);
    static std::optional<CardList> DeserializeRoundData(std::span<const std::uint8_t> data);

    // A card byte of the deck: one of the four colours and a value from the ace to the king.
    static bool IsDeckCardByte(std::uint8_t byte);

    // The four record codecs, under their type codes. The snapshot decoder reads
    // `playerCount` hands and ranks.
    static void RegisterCodecs(room::CodecRegistry& codecs, int playerCount);
};

}  // namespace zenarch
