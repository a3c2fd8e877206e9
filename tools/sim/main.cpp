#include <CLI/CLI.hpp>

#include "tools/sim/commands.h"

int main(int argc, char** argv) {
    CLI::App app{
        "zenarch-sim: headless Zenarch tools. Every run is repeatable: give the same --seed and the "
        "same options to get the same output."};
    app.footer(
        "Examples:\n"
        "  zenarch-sim deal --players 5 --seed 42    shuffle and deal one round's hands\n"
        "Run 'zenarch-sim COMMAND --help' for the options of a command.");
    app.require_subcommand(1);

    int exitCode = 0;
    zenarch::sim::AddDealCommand(app, exitCode);

    CLI11_PARSE(app, argc, argv);
    return exitCode;
}
