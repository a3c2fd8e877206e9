/*
 * Builds the argument lists and stream bytes that peers exchange, and takes them apart again on
 * arrival. Each encoder has a decoder that checks count, type and size before it reads a value,
 * and returns nothing on a mismatch. Seat numbers and card lists travel as separate arguments,
 * while the deck, chat and streams are plain byte arrays. Both halves of a pair must change
 * together, since the bytes carry no version.
 */
#include "online/remote_calls.h"

#include <bit>
#include <cmath>

#include "game/seat_index_checks.h"
#include "online/little_endian.h"
#include "online/wire_format.h"
#include "platform/room/codec_registry.h"

namespace zenarch {
namespace {

// Indexed by the enum's value, so the order must match RemoteCalls. Peers find a call by this
// text, so a changed spelling breaks calls between builds that differ.
constexpr std::array<std::string_view, REMOTE_CALL_COUNT> kCallNames = {"SyncGameData",
                                                                        "SyncPlayerData",
                                                                        "SyncGameStartAfterLobby",
                                                                        "SyncRoundData",
                                                                        "SyncCardExchange",
                                                                        "SyncClientReadyToStart",
                                                                        "SyncPlayCard",
                                                                        "SyncPlayerPass",
                                                                        "SyncClientReadyForNextRound",
                                                                        "SyncPliData",
                                                                        "Kick"};

std::optional<int> SeatArg(const room::Value& arg, int playerCount) {
    // Only an argument stored as a single byte is accepted; the same number held in another
    // integer type is refused.
    const auto* seat = std::get_if<std::uint8_t>(&arg);
    if (!seat || !IsGameIndexOnTable(*seat, playerCount)) return std::nullopt;
    return *seat;
}

std::optional<float> Seconds(std::span<const std::uint8_t> data) {
    const float value = std::bit_cast<float>(ReadLittleEndian32(data));
    // The finite test is needed as well as the sign test, because NaN compares false with
    // everything and would pass the second one.
    if (!std::isfinite(value) || value < 0.0f) return std::nullopt;
    return value;
}

}  // namespace

std::string_view RemoteCallName(RemoteCalls call) {
    const auto index = static_cast<std::size_t>(call);
    // A number outside the table gives an empty name.
    return index < kCallNames.size() ? kCallNames[index] : std::string_view{};
}

std::vector<room::Value> SeatCallArgs(int gameIndex) { return {static_cast<std::uint8_t>(gameIndex)}; }

std::optional<int> DecodeSeatCall(const room::CallInfo& call, int playerCount) {
    if (call.args.size() != 1) return std::nullopt;
    return SeatArg(call.args[0], playerCount);
}

std::vector<room::Value> SeatCardsCallArgs(const room::CodecRegistry& codecs, int gameIndex,
                                           const CardList& cards) {
    std::vector<room::Value> args{static_cast<std::uint8_t>(gameIndex)};
    // When the registry makes no record, the list keeps only the seat. The receiver then drops the
    // call, because its decoder asks for exactly two arguments.
    if (auto record = codecs.Make(cards)) args.push_back(std::move(*record));
    return args;
}

std::optional<SeatCards> DecodeSeatCardsCall(const room::CallInfo& call, int playerCount) {
    if (call.args.size() != 2) return std::nullopt;
    const auto seat = SeatArg(call.args[0], playerCount);
    const CardList* cards = call.RecordAt<CardList>(1);
    if (!seat || !cards) return std::nullopt;
    return SeatCards{*seat, *cards};
}

std::vector<room::Value> RoundDataCallArgs(const CardList& deck) {
    // The deck goes as a bare byte array and not as a card list record, so it needs no registered
    // codec and carries no count byte.
    return {WireFormat::SerializeRoundData(deck)};
}

std::optional<CardList> DecodeRoundDataCall(const room::CallInfo& call) {
    if (call.args.size() != 1) return std::nullopt;
    const auto* bytes = std::get_if<std::vector<std::uint8_t>>(&call.args[0]);
    if (!bytes) return std::nullopt;
    return WireFormat::DeserializeRoundData(*bytes);
}

std::vector<std::uint8_t> SerializeChatData(const ChatData& chat) {
    return {static_cast<std::uint8_t>(chat.SenderGameIndex), static_cast<std::uint8_t>(chat.SentenceIndex)};
}

std::optional<ChatData> DeserializeChatData(std::span<const std::uint8_t> data) {
    if (data.size() != WireFormat::CHAT_DATA_BYTES) return std::nullopt;
    // Both bytes are widened to int, so each index lies between 0 and 255.
    return ChatData{data[0], data[1]};
}

std::optional<ChatData> DecodeChatCall(const room::CallInfo& call) {
    if (call.args.size() != 1) return std::nullopt;
    const auto* bytes = std::get_if<std::vector<std::uint8_t>>(&call.args[0]);
    if (!bytes) return std::nullopt;
    return DeserializeChatData(*bytes);
}

std::vector<std::uint8_t> SerializeLobbyTimers(float lobbyTimer, float startingTimer) {
    std::vector<std::uint8_t> out;
    // The float's bit pattern is written lowest byte first: 10.0f is 0x41200000 and goes out as 00
    // 00 20 41.
    PutLittleEndian32(out, std::bit_cast<std::uint32_t>(lobbyTimer));
    PutLittleEndian32(out, std::bit_cast<std::uint32_t>(startingTimer));
    return out;
}

std::optional<LobbyTimerValues> DeserializeLobbyTimers(std::span<const std::uint8_t> data) {
    if (data.size() != 8) return std::nullopt;
    // Each half is judged alone: with a NaN lobby timer and a starting timer of 3.0, only the
    // first is left out.
    return LobbyTimerValues{Seconds(data.first(4)), Seconds(data.subspan(4))};
}

std::vector<std::uint8_t> SerializeSeatState(std::int32_t state) {
    std::vector<std::uint8_t> out;
    PutLittleEndian32(out, static_cast<std::uint32_t>(state));
    return out;
}

std::optional<std::int32_t> DeserializeSeatState(std::span<const std::uint8_t> data) {
    if (data.size() != 4) return std::nullopt;
    const auto state = static_cast<std::int32_t>(ReadLittleEndian32(data));
    // The bytes are read as a signed number, so both ends need a test: FF FF FF FF is -1, and 14
    // is the first value past the last state.
    if (state < 0 || state >= MULTIPLAYER_STATE_COUNT) return std::nullopt;
    return state;
}

}  // namespace zenarch
