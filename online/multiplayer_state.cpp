/*
 * Looks a state's name up by its number, so the table must keep the order of the enum's values: 8
 * gives "LocalAction".
 */
#include "online/multiplayer_state.h"

#include <array>

namespace zenarch {

const char* MultiPlayerStateName(MultiPlayerState state) {
    static constexpr std::array<const char*, 14> NAMES{
        "None",       "Lobby",    "SyncRoundData", "LocalExchange", "SyncExchange", "ValidateExchange",
        "StartRound", "StartPli", "LocalAction",   "RemoteAction",  "Animation",    "AITurn",
        "NextRound",  "EndGame"};
    // The cast makes a negative value a huge index, so one comparison turns away both ends of the
    // range.
    const auto index = static_cast<std::size_t>(state);
    return index < NAMES.size() ? NAMES[index] : "?";
}

}  // namespace zenarch
