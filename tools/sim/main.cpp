/*
 * Builds the zenarch-sim command line and runs the one command the user names. The shared options
 * are bound first to a single AppOptions object, then the commands register themselves on the app,
 * and parsing comes last because it needs all of them in place. Apart from load, which takes the
 * app alone, the commands are also given the shared options and the exit code that main returns.
 */
#include <CLI/CLI.hpp>

#include "app/app_options_cli.h"
#include "tools/sim/commands.h"
#include "tools/sim/load.h"

int main(int argc, char** argv) {
    CLI::App app{
        "zenarch-sim: headless Zenarch tools. Every run is repeatable: the same --seed and the same "
        "options give the same output."};
    app.footer(
        "The options above may also follow the command.\n"
        "Examples:\n"
        "  zenarch-sim deal --players 5 --seed 42    shuffle and deal one round's hands\n"
        "  zenarch-sim game --players 4 --rounds 5 --seed 1 --log game.jsonl\n"
        "                                             play a whole game, log every event\n"
        "  zenarch-sim bench                          the hash of a fixed set of games, games/s\n"
        "  zenarch-sim tournament --level national --seed 3 --data-dir /tmp/t --rounds 2\n"
        "                                             play two rounds of a stored tournament\n"
        "  zenarch-sim avatar --random 20 --sex male print random avatars\n"
        "  zenarch-sim avatar --badges                the badge of every kind of trophy\n"
        "  zenarch-sim load --server 127.0.0.1:7700 --rooms 10 --seconds 5\n"
        "                                             load a room server with simulated players\n"
        "  zenarch-sim online --bots 4 --games 2 --log /tmp/bots\n"
        "                                             four bots play online, their logs compared\n"
        "Run 'zenarch-sim COMMAND --help' for the options of a command.");
    app.require_subcommand(1);
    // The shared options are accepted after the command too: `zenarch-sim deal --seed 42`.
    app.fallthrough();

    // Lives in main because parsing writes into it long after the options are declared.
    zenarch::AppOptions shared;
    zenarch::AddAppOptions(app, shared);
    // Has to follow AddAppOptions: CLI11 throws when asked for an option not yet registered.
    app.get_option("--data-dir")->description("Folder of the preferences (default: none, kept in memory)");

    int exitCode = 0;
    zenarch::sim::AddDealCommand(app, shared, exitCode);
    zenarch::sim::AddGameCommand(app, shared, exitCode);
    zenarch::sim::AddBenchCommand(app, shared, exitCode);
    zenarch::sim::AddDuelCommand(app, shared, exitCode);
    zenarch::sim::AddTournamentCommand(app, shared, exitCode);
    zenarch::sim::AddAvatarCommand(app, shared, exitCode);
    zenarch::sim::AddLoadCommand(app);
    zenarch::sim::AddBotCommand(app, shared, exitCode);
    zenarch::sim::AddOnlineCommand(app, shared, exitCode);

    // On a parse error or --help this macro returns from main with CLI11's own code, so exitCode
    // counts only after a successful parse.
    CLI11_PARSE(app, argc, argv);
    return exitCode;
}
