#pragma once

#include <CLI/CLI.hpp>

namespace zenarch::sim {

// Each subcommand lives in its own file and registers itself here. Its callback runs the
// command and leaves the process's exit code in `exitCode`.
void AddDealCommand(CLI::App& app, int& exitCode);

}  // namespace zenarch::sim
