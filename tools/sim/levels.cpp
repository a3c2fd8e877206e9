/*
 * Turns the --level text into a level for each seat, starting from all standard and stopping at
 * the first bad item with its reason in error.
 */
#include "tools/sim/levels.h"

#include <fmt/core.h>

#include <charconv>
#include <sstream>

namespace zenarch::sim {

std::optional<SeatLevels> ParseLevels(const std::string& text, int players, std::string& error) {
    SeatLevels levels{};
    levels.fill(ComputerLevel::Standard);
    std::stringstream list(text);
    std::string item;
    while (std::getline(list, item, ',')) {
        if (item.empty()) continue;
        const std::size_t equals = item.find('=');
        int seat = -1;
        const char* begin = item.data();
        const char* end = equals == std::string::npos ? nullptr : begin + equals;
        const auto [parsed, failure] = end ? std::from_chars(begin, end, seat)
                                           : std::from_chars_result{begin, std::errc::invalid_argument};
        // The number must fill the whole part before the equals sign: 1x=expert stops at the x and
        // is refused, as are =expert and, with 4 players, 4=expert.
        if (!end || failure != std::errc{} || parsed != end || seat < 0 || seat >= players) {
            error = fmt::format("'{}' is not SEAT=LEVEL with a seat from 0 to {}", item, players - 1);
            return std::nullopt;
        }
        const auto level = ComputerLevelFromName(item.substr(equals + 1));
        if (!level) {
            error = fmt::format("'{}' is not a level (standard or expert)", item.substr(equals + 1));
            return std::nullopt;
        }
        // A seat named twice keeps the later level.
        levels[static_cast<std::size_t>(seat)] = *level;
    }
    return levels;
}

// Looks at the seats in play only; the array has room for more.
bool HasExpert(const SeatLevels& levels, int players) {
    for (int seat = 0; seat < players; ++seat)
        if (levels[static_cast<std::size_t>(seat)] == ComputerLevel::Expert) return true;
    return false;
}

}  // namespace zenarch::sim
