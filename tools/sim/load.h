#pragma once

#include <CLI/CLI.hpp>

namespace zenarch::sim {

// Registers "zenarch-sim load": simulated players against a running zenarch-server.
void AddLoadCommand(CLI::App& app);

}  // namespace zenarch::sim
