#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/card_list.h"
#include "platform/room/room_types.h"

namespace zenarch {

namespace room {
class CodecRegistry;
}

// The calls peers of an online table make to each other's table, found on the receiver by
// the name of the member; its number never travels.
enum class RemoteCalls : std::int32_t {
    SyncGameData = 0,
    SyncPlayerData = 1,
    SyncGameStartAfterLobby = 2,
    SyncRoundData = 3,
    SyncCardExchange = 4,
    SyncClientReadyToStart = 5,
    SyncPlayCard = 6,
    SyncPlayerPass = 7,
    SyncClientReadyForNextRound = 8,
    SyncPliData = 9,
    Kick = 10,
};
inline constexpr int REMOTE_CALL_COUNT = 11;
inline constexpr std::string_view SYNC_CHAT_METHOD = "SyncChat";

std::string_view RemoteCallName(RemoteCalls call);

// The number of states a seat's stream may report (the multiplayer states 0 to 13).
inline constexpr std::int32_t MULTIPLAYER_STATE_COUNT = 14;

// The arguments of the calls about one seat, and their checks on arrival: the seat is a
// byte naming a seat of the table (nothing when the arguments are anything else).
std::vector<room::Value> SeatCallArgs(int gameIndex);
std::optional<int> DecodeSeatCall(const room::CallInfo& call, int playerCount);

// A seat and a list of its cards: the exchange and the play.
struct SeatCards {
    int GameIndex = -1;
    CardList Cards;
};
std::vector<room::Value> SeatCardsCallArgs(const room::CodecRegistry& codecs, int gameIndex,
                                           const CardList& cards);
std::optional<SeatCards> DecodeSeatCardsCall(const room::CallInfo& call, int playerCount);

// The master's deck of a round, as one byte array.
std::vector<room::Value> RoundDataCallArgs(const CardList& deck);
std::optional<CardList> DecodeRoundDataCall(const room::CallInfo& call);

// A chat message: the sender's seat and the sentence, two bytes. The ranges are the
// receiver's to check against its own table (ChatDisplay).
struct ChatData {
    int SenderGameIndex = 0;
    int SentenceIndex = 0;
};
std::vector<std::uint8_t> SerializeChatData(const ChatData& chat);
std::optional<ChatData> DeserializeChatData(std::span<const std::uint8_t> data);
std::optional<ChatData> DecodeChatCall(const room::CallInfo& call);

// The table's stream: the lobby's two timers in seconds. A value that is not a finite
// count of seconds (NaN, infinite, negative) is left out, and its reader keeps its own.
struct LobbyTimerValues {
    std::optional<float> LobbyTimer;
    std::optional<float> StartingTimer;
};
std::vector<std::uint8_t> SerializeLobbyTimers(float lobbyTimer, float startingTimer);
std::optional<LobbyTimerValues> DeserializeLobbyTimers(std::span<const std::uint8_t> data);

// A seat's stream: its multiplayer state as a 32-bit integer; nothing for a value that is
// no state.
std::vector<std::uint8_t> SerializeSeatState(std::int32_t state);
std::optional<std::int32_t> DeserializeSeatState(std::span<const std::uint8_t> data);

}  // namespace zenarch
