#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zenarch::sim {

// A game log as a bot left it (docs/game-log.md): its lines, and whether the game ended.
struct GameLogFile {
    std::vector<std::string> lines;
    bool finished = false;  // it holds the game_end event
};
std::optional<GameLogFile> ReadGameLog(const std::string& path);

// Where two logs first differ: the line number from 1, or nothing when they agree.
std::optional<std::size_t> FirstDifference(const GameLogFile& a, const GameLogFile& b);

}  // namespace zenarch::sim
