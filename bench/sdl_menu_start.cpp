// Time from the start of `zenarch` to its main menu fully shown, and the program's memory
// then. The real program is started as a new process on a data folder whose player already
// has a name (a later launch: splash screen, then the main menu), in its window under SDL's
// "dummy" video driver, with its frame loop paced as on a desktop. The main menu logs
// "Main menu shown" when its transition ends; the benchmark watches the log for that line,
// reads the process's resident memory at that moment and ends it.
// Target: below 500 ms.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ui/menus/main_menu_script.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr auto GIVE_UP_AFTER = std::chrono::seconds(20);

pid_t Start(const std::vector<std::string>& arguments) {
    std::vector<std::string> args = arguments;
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    return pid;
}

int WaitFor(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return status;
}

bool LogHas(const fs::path& log, const std::string& line) {
    std::ifstream in(log);
    std::string read;
    while (std::getline(in, read))
        if (read.find(line) != std::string::npos) return true;
    return false;
}

// "VmRSS" or "VmHWM" of a process, in MiB; -1 when unreadable.
double MemoryMiB(pid_t pid, const std::string& field) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(field + ":", 0) != 0) continue;
        std::istringstream value(line.substr(field.size() + 1));
        double kib = 0;
        value >> kib;
        return kib / 1024.0;
    }
    return -1;
}

// A data folder whose player is named, made by one scripted first launch.
bool PrepareProfile(const fs::path& data) {
    const pid_t pid = Start({ZENARCH_GAME_BIN, "--screenshot", (data / "first.png").string(), "--data-dir",
                             data.string(), "--script", "wait 1.2; type Bench; enter; wait 1"});
    return pid > 0 && WaitFor(pid) == 0;
}

void BM_StartToMainMenu(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    const fs::path data = fs::temp_directory_path() / ("zenarch-bench-" + std::to_string(getpid()));
    fs::create_directories(data);
    if (!PrepareProfile(data)) {
        state.SkipWithError("the first launch did not run");
        return;
    }
    double rss = 0, peak = 0;
    for (auto _ : state) {
        const fs::path log = data / "run.log";
        fs::remove(log);
        const auto started = Clock::now();
        const pid_t pid = Start({ZENARCH_GAME_BIN, "--data-dir", data.string(), "--log", log.string()});
        if (pid <= 0) {
            state.SkipWithError("zenarch did not start");
            break;
        }
        bool shown = false;
        while (!(shown = LogHas(log, zenarch::MainMenuScript::SHOWN_LOG_LINE)) &&
               Clock::now() - started < GIVE_UP_AFTER)
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
        rss = MemoryMiB(pid, "VmRSS");
        peak = MemoryMiB(pid, "VmHWM");
        kill(pid, SIGTERM);  // our own child: the window closes as if the player closed it
        WaitFor(pid);
        if (!shown) {
            state.SkipWithError("the main menu was never shown");
            break;
        }
        state.SetIterationTime(seconds);
    }
    state.counters["rss_mib_at_main_menu"] = rss;
    state.counters["peak_rss_mib"] = peak;
    fs::remove_all(data);
}
BENCHMARK(BM_StartToMainMenu)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
