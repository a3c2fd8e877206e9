/*
 * Reads the command line, prepares a context and then either draws one picture offscreen or plays
 * in a window. Helpers print their own reason to stderr and return false, null or an exit status,
 * so main merely passes the failure on. Options that contradict each other are refused before SDL
 * starts. The room service, menu and table are then set up on the context before a scene is
 * started, and the context must be gone before SDL shuts down.
 */
#include <CLI/CLI.hpp>

#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>

#include "app/app_options_cli.h"
#include "app/game_loop.h"
#include "app/in_game_host.h"
#include "app/offscreen_game.h"
#include "app/screenshot_script.h"
#include "platform/app_context.h"
#include "platform/app_options.h"
#include "platform/room/room_connection.h"
#include "platform/sdl/font_locator.h"
#include "platform/sdl/sdl_runtime.h"
#include "profile/session.h"
#include "ui/gorlak_game_scene_script.h"
#include "ui/menus/gorlak_menu_manager_script.h"
#include "ui/menus/menu_launch.h"
#include "ui/table/table_launch.h"

namespace {

using namespace zenarch;

// Holds the options as typed. An empty string means the option was not given; ReadTableOptions
// turns the texts for speed, card size and level into values in `launch`.
struct Options {
    std::string screenshot;
    std::string scene;
    std::string size = "1280x720";
    std::string script;
    std::string scriptFile;
    AppOptions app;
    bool table = false;
    TableLaunch launch;
    std::string speed;
    std::string cardSize;
    std::string level;
    std::string menu;
    std::string server;
    bool host = false;
    std::optional<int> port;
};

// --server, --host and --port; false after saying why.
bool ReadOnlineOptions(const Options& options) {
    // The address is checked before the clash with --host, so a malformed address is the problem
    // reported when both apply.
    if (!options.server.empty()) {
        const std::string problem = room::RoomConnection::AddressProblem(options.server);
        if (!problem.empty()) {
            std::fprintf(stderr, "zenarch: --server: %s\n", problem.c_str());
            return false;
        }
        if (options.host) {
            std::fprintf(stderr,
                         "zenarch: --host plays through this game's own room service, not --server\n");
            return false;
        }
    }
    // `port` is optional so that a given port can be told from the default: --port 7700 without
    // --host is refused too.
    if (options.port && !options.host) {
        std::fprintf(stderr, "zenarch: --port goes with --host\n");
        return false;
    }
    return true;
}

// The room service this run plays through; with --host, started now, and its addresses
// told to the player so that his friends can join.
bool SetUpRoomService(AppContext& context, const Options& options) {
    auto& connection = context.Get<room::RoomConnection>();
    // Installed in every run, not just with --host, because the joining panel can start hosting
    // later. It must come before StartHost, which needs the starter.
    app::EnableHosting(context, options.port.value_or(app::InGameHost::DEFAULT_PORT));
    if (!options.server.empty()) connection.SetAddressForThisRun(options.server);
    if (!options.host) return true;
    std::string error;
    if (!connection.StartHost(&error)) {
        std::fprintf(stderr, "zenarch: --host: %s\n", error.c_str());
        return false;
    }
    const auto& addresses = connection.Host().addresses;
    if (addresses.empty())
        std::printf(
            "zenarch: hosting the room service on %s (no network found: only this machine can join)\n",
            connection.Host().listenAddress.c_str());
    for (const auto& address : addresses)
        std::printf("zenarch: hosting the room service; friends join with: zenarch --server %s\n",
                    address.c_str());
    // Output sent to a file or pipe is buffered, so without the flush the addresses could stay
    // unseen while the game runs.
    std::fflush(stdout);
    return true;
}

// `--table` and its companions into the launch of an offline table; false after saying why.
bool ReadTableOptions(Options& options) {
    if (!options.speed.empty()) {
        // The conversion gives an empty value for an unknown name. When the option is absent,
        // `launch` keeps its own default, and the same holds for card size and level.
        options.launch.speed = TableLaunch::SpeedFromName(options.speed);
        if (!options.launch.speed) {
            std::fprintf(stderr, "zenarch: --speed is slow, medium or fast\n");
            return false;
        }
    }
    if (!options.cardSize.empty()) {
        options.launch.cardSize = TableLaunch::CardSizeFromPercent(options.cardSize);
        if (!options.launch.cardSize) {
            std::fprintf(stderr, "zenarch: --card-size is 100, 80, 60, 40 or 20\n");
            return false;
        }
    }
    if (!options.level.empty()) {
        options.launch.expert = TableLaunch::ExpertFromLevelName(options.level);
        if (!options.launch.expert) {
            std::fprintf(stderr, "zenarch: --level is standard or expert\n");
            return false;
        }
    }
    // An explicit --scene wins over the scene that --table would choose.
    if (options.table && options.scene.empty()) options.scene = GorlakGameSceneScript::SCENE_NAME;
    return true;
}

// "1280x720" into its two numbers, each within what a canvas allows.
bool ParseSize(const std::string& text, int* width, int* height) {
    char x = 0;
    std::istringstream in(text);
    // "1280x720" reads as 1280, 'x' and 720. "1280" fails for want of a separator, while "1280 x
    // 720" passes because the stream skips spaces.
    if (!(in >> *width >> x >> *height) || (x != 'x' && x != 'X')) return false;
    std::string rest;
    // Anything left over is refused, so "1280x720p" fails on the "p".
    if (in >> rest) return false;
    // The outputs may already have been written when this returns false, so callers use them only
    // on true.
    return *width >= 16 && *height >= 16 && *width <= 8192 && *height <= 8192;
}

// Null means that the file could not be opened; an empty script is a valid result and runs no
// steps.
std::optional<std::string> ReadScript(const Options& options) {
    if (options.scriptFile.empty()) return options.script;
    std::ifstream in(options.scriptFile);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    // Steps from --script run first. The ';' keeps the last of them apart from the file's first:
    // "tap 1 2" and a file with "back" become "tap 1 2;back".
    return options.script.empty() ? text.str() : options.script + ";" + text.str();
}

// Null after telling the user why, when an option cannot be applied.
std::unique_ptr<AppContext> MakeContext(const Options& options) {
    AppPaths paths = BuildAppPaths(options.app);
    const bool screenshot = !options.screenshot.empty();
    // A screenshot neither reads nor writes the player's data unless told where it is, and
    // is seeded alike every time, so that one command gives one picture on every machine.
    if (screenshot && !options.app.dataDir) paths.dataFolder.clear();
    // Works on a copy, so the default seed stays out of the caller's options.
    AppOptions app = options.app;
    if (screenshot && !app.seed) app.seed = 1;
    auto context =
        app.seed ? std::make_unique<AppContext>(paths, *app.seed) : std::make_unique<AppContext>(paths);
    context->Activate();
    std::string error;
    if (!ApplyAppOptions(*context, app, &error)) {
        std::fprintf(stderr, "zenarch: %s\n", error.c_str());
        return nullptr;
    }
    return context;
}

// Size and script are checked in full before anything is drawn, so a mistake in either leaves no
// picture behind. The result is the process's exit status.
int RunScreenshot(AppContext& context, const sdl::FontFiles& fonts, const Options& options) {
    app::ScreenshotOptions shot;
    shot.file = options.screenshot;
    shot.scene = options.scene;
    if (!ParseSize(options.size, &shot.width, &shot.height)) {
        std::fprintf(stderr, "zenarch: --size wants WIDTHxHEIGHT, for example 1280x720\n");
        return 1;
    }
    const auto script = ReadScript(options);
    if (!script) {
        std::fprintf(stderr, "zenarch: cannot read the script %s\n", options.scriptFile.c_str());
        return 1;
    }
    std::string error;
    // ParseScript reports a step it cannot read through `error`, which is a different failure from
    // the unreadable file above.
    auto steps = app::ParseScript(*script, &error);
    if (!steps) {
        std::fprintf(stderr, "zenarch: %s\n", error.c_str());
        return 1;
    }
    shot.steps = std::move(*steps);
    return app::RunScreenshot(context, fonts, shot);
}

int RunWindow(sdl::SdlRuntime& runtime, AppContext& context, const sdl::FontFiles& fonts,
              const Options& options) {
    std::string error;
    // Video is started here and not in main, so that a screenshot needs no display.
    if (!runtime.StartVideo(&error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return sdl::EXIT_NO_DISPLAY;
    }
    auto loop = app::GameLoop::Open(context, fonts, options.scene, &error);
    // Open also returns null when the scene is unknown, so that case ends with the same status as
    // a window that cannot open.
    if (!loop) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return sdl::EXIT_NO_DISPLAY;
    }
    // The loop is destroyed when this function returns, while the context is still alive; its
    // destructor needs the context to replace the audio player.
    loop->Run();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"zenarch: the Zenarch card game"};
    Options options;
    app.add_option("--screenshot", options.screenshot,
                   "Draw offscreen (no display needed) and write a PNG to FILE");
    app.add_option("--scene", options.scene, "Start on this scene (default: the start scene)");
    app.add_option("--size", options.size, "Size of the screenshot, WIDTHxHEIGHT")->capture_default_str();
    app.add_option(
        "--script", options.script,
        "Steps run before the screenshot, separated by ';': tap X Y, drag X Y DX DY, wheel X Y N, "
        "wait SECONDS, back, type TEXT, enter, backspace, tab, backtab, up, down, left, right, space, "
        "number N, hint, pause, resume");
    app.add_option("--script-file", options.scriptFile,
                   "Read the screenshot's steps from FILE (one per line)")
        ->check(CLI::ExistingFile);
    app.add_option("--menu", options.menu,
                   "Open this menu after the start (a named player only), for example AVATAR_EDITOR or "
                   "tournament_tables (any case). The tournament's round screens continue the stored "
                   "tournament; TOURNAMENT_RESULTS first plays the round's tables not played yet")
        ->check(CLI::Validator(
            [](std::string& value) {
                // A CLI11 validator accepts with an empty string and refuses with a message.
                // Because unknown names stop here, main can dereference MenuFromName's result
                // later.
                return MenuLaunch::MenuFromName(value) ? std::string() : "not a menu name";
            },
            "MENU"));
    app.add_flag("--table", options.table, "Open an offline table directly");
    app.add_option("--players", options.launch.players, "Players at the --table, 3 to 7")
        ->capture_default_str();
    app.add_option("--rounds", options.launch.rounds, "Rounds of the --table's game")->capture_default_str();
    app.add_flag("--continue", options.launch.resume, "The --table continues the saved quick-play game");
    app.add_flag("--autoplay", options.launch.autoplay,
                 "The computer plays the human's seat at the --table too");
    app.add_option("--speed", options.speed, "Game speed at the --table: slow, medium or fast");
    app.add_option("--card-size", options.cardSize, "Card size at the --table: 100, 80, 60, 40 or 20");
    app.add_option("--level", options.level,
                   "Level of the computer players at the --table: standard or expert");
    app.add_option("--server", options.server,
                   "Play online through the room service at HOST:PORT (a numeric address or localhost) "
                   "for this run, instead of the options screen's address (default " +
                       std::string(room::RoomConnection::DEFAULT_ADDRESS) + ")");
    app.add_flag("--host", options.host,
                 "Run the room service inside this game, so that friends on the same network join "
                 "with --server ADDRESS:PORT (the addresses are printed at the start)");
    // The range keeps out 0, which InGameHost would take as a request for any free port.
    app.add_option("--port", options.port, "Port of the --host room service (default 7700)")
        ->check(CLI::Range(1, 65535));
    AddAppOptions(app, options.app);
    // The macro returns from main by itself, both on a parse error and after --help.
    CLI11_PARSE(app, argc, argv);
    // ReadTableOptions may also fill in the scene, so it has to run before the scene is used.
    if (!ReadTableOptions(options) || !ReadOnlineOptions(options)) return 1;

    const bool screenshot = !options.screenshot.empty();
    // Only RunScreenshot reads the script, so a windowed run refuses one instead of ignoring it.
    if (!screenshot && (!options.script.empty() || !options.scriptFile.empty())) {
        std::fprintf(stderr, "zenarch: --script goes with --screenshot\n");
        return 1;
    }
    // Declared before `context`, so that on the early returns below the context is still destroyed
    // first.
    sdl::SdlRuntime runtime;
    std::string error;
    if (!runtime.Start(&error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    const auto fonts = sdl::FindDejaVuSans();
    if (!fonts) {
        std::fprintf(stderr, "%s\n", sdl::MissingFontMessage().c_str());
        return 1;
    }
    auto context = MakeContext(options);
    // The null test comes first because SetUpRoomService takes the context by reference.
    // MakeContext has already printed its reason.
    if (!context || !SetUpRoomService(*context, options)) return 1;
    if (!options.menu.empty()) {
        if (!MenuLaunch::Prepare(*context, *MenuLaunch::MenuFromName(options.menu), &error)) {
            std::fprintf(stderr, "zenarch: --menu %s: %s\n", options.menu.c_str(), error.c_str());
            return 1;
        }
    }
    // Comes after the room service and the menu, and before either run function loads a scene.
    if (options.table && !PrepareOfflineTable(*context, options.launch, &error)) {
        std::fprintf(stderr, "zenarch: %s\n", error.c_str());
        return 1;
    }
    // The status is kept in a variable so that the context can be released before main returns.
    const int status =
        screenshot ? RunScreenshot(*context, *fonts, options) : RunWindow(runtime, *context, *fonts, options);
    context.reset();  // before SDL goes: the context holds the audio device
    return status;
}
