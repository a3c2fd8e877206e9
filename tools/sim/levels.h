#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/fast_round.h"
#include "game/computer_levels.h"

namespace zenarch::sim {

using SeatLevels = std::array<ComputerLevel, FastRound::MAX_SEATS>;

// "0=expert,2=expert": the level of each named seat (game index below `players`), every
// other seat standard. Nothing, with the reason in `error`, for a malformed list.
std::optional<SeatLevels> ParseLevels(const std::string& text, int players, std::string& error);
bool HasExpert(const SeatLevels& levels, int players);

}  // namespace zenarch::sim
