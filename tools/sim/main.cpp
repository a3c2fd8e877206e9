#include <CLI/CLI.hpp>
#include <charconv>
#include <string>

#include "tools/app_options_cli.h"
#include "tools/sim/commands.h"

namespace {

// CLI11 reads "-3" as a huge unsigned number and clips one too large: a seed must be plain
// digits that fit in 64 bits, or the run would not replay what the user typed.
std::string CheckSeed(const std::string& text) {
    std::uint64_t seed = 0;
    const char* end = text.data() + text.size();
    const auto [next, error] = std::from_chars(text.data(), end, seed);
    if (!text.empty() && error == std::errc() && next == end) return "";
    return "a seed is a whole number from 0 to 18446744073709551615, not '" + text + "'";
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{
        "zenarch-sim: headless Zenarch tools. Every run is repeatable: the same --seed and the same "
        "options give the same output."};
    app.footer(
        "The options above may also follow the command.\n"
        "Examples:\n"
        "  zenarch-sim deal --players 5 --seed 42    shuffle and deal one round's hands\n"
        "Run 'zenarch-sim COMMAND --help' for the options of a command.");
    app.require_subcommand(1);
    // The shared options are accepted after the command too: `zenarch-sim deal --seed 42`.
    app.fallthrough();

    zenarch::AppOptions shared;
    zenarch::AddAppOptions(app, shared);
    app.get_option("--seed")->check(CLI::Validator(CheckSeed, "UINT64"));
    app.get_option("--data-dir")->description("Folder of the preferences (default: none, kept in memory)");

    int exitCode = 0;
    zenarch::sim::AddDealCommand(app, shared, exitCode);

    CLI11_PARSE(app, argc, argv);
    return exitCode;
}
