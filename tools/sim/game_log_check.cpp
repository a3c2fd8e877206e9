/*
 * Reads a game log into lines and finds the first line where two logs part.
 */
#include "tools/sim/game_log_check.h"

#include <algorithm>
#include <fstream>

namespace zenarch::sim {

std::optional<GameLogFile> ReadGameLog(const std::string& path) {
    std::ifstream in(path);
    if (!in) return std::nullopt;
    GameLogFile log;
    for (std::string line; std::getline(in, line);) {
        // Matches the start of the line exactly, so event must be the first key, written without
        // spaces.
        if (line.rfind(R"({"event":"game_end")", 0) == 0) log.finished = true;
        log.lines.push_back(std::move(line));
    }
    return log;
}

std::optional<std::size_t> FirstDifference(const GameLogFile& a, const GameLogFile& b) {
    const std::size_t common = std::min(a.lines.size(), b.lines.size());
    for (std::size_t i = 0; i < common; ++i)
        if (a.lines[i] != b.lines[i]) return i + 1;
    // One log is the beginning of the other: with 5 and 7 lines the answer is 6.
    if (a.lines.size() != b.lines.size()) return common + 1;
    return std::nullopt;
}

}  // namespace zenarch::sim
