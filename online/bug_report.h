#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "game/game_manager_script.h"
#include "online/multiplayer_state.h"

namespace zenarch {

// What a player's bug report keeps of an online table: its states, every seat (name, game
// index, person or computer, hand), the trick, the played pile and the scores so far.
std::string BugReportText(GameManagerScript& table, MultiPlayerState state);

// Writes it to a new file "bug-report-N.txt" under the data folder's "bug-reports" folder
// (N the first free number), so that no report overwrites another. The file written, or
// nothing when it could not be.
std::optional<std::filesystem::path> WriteBugReport(GameManagerScript& table, MultiPlayerState state);

}  // namespace zenarch
