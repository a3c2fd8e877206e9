#pragma once

#include <optional>

namespace zenarch {

// Game indices that come from another peer are checked before anything converts them: a
// 5 at a table of four is no seat, not seat 1 after a wrap.
constexpr bool IsGameIndexOnTable(int gameIndex, int playerCount) {
    return gameIndex >= 0 && gameIndex < playerCount;
}

// The visual index of `gameIndex` on a device whose human holds `localGameIndex`: nothing
// when either index is off the table.
constexpr std::optional<int> CheckedVisualIndex(int gameIndex, int localGameIndex, int playerCount) {
    if (!IsGameIndexOnTable(gameIndex, playerCount) || !IsGameIndexOnTable(localGameIndex, playerCount))
        return std::nullopt;
    return (gameIndex - localGameIndex + playerCount) % playerCount;
}

}  // namespace zenarch
