/*
 * Parses the command line with CLI11, then exits with success.
 */
#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    CLI::App app{"zenarch: the Zenarch card game"};
    CLI11_PARSE(app, argc, argv);
    return 0;
}
