// CPU used by the game's own window loop while its scene does not change, as a share of
// one core, measured with getrusage over several seconds. The window runs under SDL's
// "dummy" video driver (a window with a software framebuffer and no display), so the
// figure is the loop's own cost: events, the frame's tick, the walk over the scene and the
// sleep. Target: below 3 %. The moving test scene is measured too, for comparison.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>

#include "app/game_loop.h"
#include "app/test_scene.h"
#include "platform/app_context.h"
#include "platform/resources.h"
#include "platform/sdl/font_locator.h"
#include "platform/sdl/sdl_runtime.h"

namespace {

using namespace zenarch;

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double WallSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9;
}

void MeasureIdle(benchmark::State& state, const char* sceneName) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    sdl::SdlRuntime runtime;
    std::string error;
    if (!runtime.Start(&error) || !runtime.StartVideo(&error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    AppContext context(AppPaths{{}, Resources::FindAssetsFolder()}, 1);
    context.Activate();
    auto loop = app::GameLoop::Open(context, *sdl::FindDejaVuSans(), sceneName, &error);
    if (!loop) {
        state.SkipWithError(error.c_str());
        return;
    }
    loop->RunFor(1.0);  // the scene is built and every sprite rasterised
    for (auto _ : state) {
        const long long drawnBefore = loop->FramesDrawn(), runBefore = loop->FramesRun();
        const double cpu = CpuSeconds(), wall = WallSeconds();
        loop->RunFor(5.0);
        const double cpuUsed = CpuSeconds() - cpu, wallUsed = WallSeconds() - wall;
        state.counters["cpu_percent_of_one_core"] = 100.0 * cpuUsed / wallUsed;
        state.counters["frames_per_second"] = static_cast<double>(loop->FramesRun() - runBefore) / wallUsed;
        state.counters["frames_drawn"] = static_cast<double>(loop->FramesDrawn() - drawnBefore);
    }
}

void BM_IdleWindowStillScene(benchmark::State& state) { MeasureIdle(state, app::TestScene::STILL_NAME); }
BENCHMARK(BM_IdleWindowStillScene)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_WindowMovingScene(benchmark::State& state) { MeasureIdle(state, app::TestScene::NAME); }
BENCHMARK(BM_WindowMovingScene)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
