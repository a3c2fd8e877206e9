#pragma once

#include <optional>
#include <string>

namespace zenarch {

class AppContext;

// Reserved texts that, typed as the player's name in the options, act as developer commands
// instead: each switches a development setting (or redefines the network configuration
// version) and says what it did. They all start with '#', which no player name may hold, so
// no player can be refused a name for being one of them.
//
// Returns the message to show when `text` was a command (and carries it out), nothing when
// it was not.
std::optional<std::string> RunDeveloperCommand(AppContext& context, const std::string& text);

// The prefix of the command that redefines the network configuration version.
inline constexpr const char* NET_CONFIG_COMMAND_PREFIX = "#net=";

}  // namespace zenarch
