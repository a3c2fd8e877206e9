#include <CLI/CLI.hpp>

#include "tools/sim/load.h"

int main(int argc, char** argv) {
    CLI::App app{"zenarch-sim: headless Zenarch games, tournaments, logs and load tests"};
    app.require_subcommand(1);
    zenarch::sim::AddLoadCommand(app);
    CLI11_PARSE(app, argc, argv);
    return 0;
}
