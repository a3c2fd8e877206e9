// The process's memory once every sprite of assets/sprites is loaded and rasterised at the
// sizes a 1920 × 1080 window draws it: its natural size and twice that (cards and pips
// scaled up), as textures of the software renderer at 1280 × 720.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "platform/resources.h"
#include "platform/sdl/font_locator.h"
#include "platform/sdl/offscreen_canvas.h"
#include "platform/sdl/painter.h"
#include "platform/sdl/sdl_runtime.h"

namespace {

using namespace zenarch::sdl;

// Resident memory of this process in MiB, from the kernel's own account.
double ResidentMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

void BM_MemoryAfterLoadingEverySprite(benchmark::State& state) {
    for (auto _ : state) {
        const double atStart = ResidentMiB();
        SdlRuntime runtime;
        std::string error;
        runtime.Start(&error);
        FontSet fonts(*FindDejaVuSans());
        SpriteLibrary sprites(zenarch::Resources::FindAssetsFolder() / "sprites");
        auto canvas = OffscreenCanvas::Create(1280, 720);
        Painter painter(canvas->Renderer(), sprites, fonts);
        painter.Textures().SetRasterBudget(1e9);
        const double withCanvas = ResidentMiB();
        DrawList items;
        const auto names = sprites.Names();
        for (const auto& name : names) {
            const SvgDocument* doc = sprites.Find(name);
            if (!doc) continue;
            for (float scale : {1.0f, 2.0f}) {
                DrawItem item;
                item.key = name;
                item.box = {0, 0, doc->Width() * scale, doc->Height() * scale};
                items.push_back(item);
            }
        }
        painter.Paint(items, Colour{});
        const double loaded = ResidentMiB();
        state.counters["sprites"] = static_cast<double>(names.size());
        state.counters["rss_start_MiB"] = atStart;
        state.counters["rss_canvas_MiB"] = withCanvas;
        state.counters["rss_loaded_MiB"] = loaded;
        state.counters["textures_MiB"] = static_cast<double>(painter.Textures().Bytes()) / (1 << 20);
    }
}
BENCHMARK(BM_MemoryAfterLoadingEverySprite)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
