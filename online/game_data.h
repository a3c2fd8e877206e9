#pragma once

#include <cstdint>
#include <vector>

#include "players/gorlak_player.h"

namespace zenarch {

// What the master tells a player who has just joined the room: every seat's player in game
// index order, the dealer, and the game index the newcomer is given.
struct GameData {
    std::vector<GorlakPlayer> Players;
    std::int32_t DealerIndex = 0;
    std::int32_t TargetPlayerGameIndex = 0;
};

}  // namespace zenarch
