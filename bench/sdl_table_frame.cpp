// CPU time of one frame of the real table scene with seven seats in the middle of a trick,
// at 1280 × 720: the human's hand, the other six seats' plates, the cards laid so far (one
// of them still flying), the felt and the pause button, drawn by the software renderer
// into memory, which puts every pixel on the CPU. Target: below 4 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "app/offscreen_game.h"
#include "game/game_manager_script.h"
#include "platform/app_context.h"
#include "platform/resources.h"
#include "platform/scene/scene.h"
#include "platform/sdl/font_locator.h"
#include "platform/sdl/sdl_runtime.h"
#include "ui/gorlak_game_scene_script.h"
#include "ui/table/table_launch.h"

namespace {

using namespace zenarch;

constexpr int MID_TRICK_CARDS = 5;  // laid on the table when the measure starts
constexpr int MAX_SETUP_FRAMES = 30 * 120;

struct SevenSeatTable {
    SevenSeatTable() {
        std::string error;
        runtime.Start(&error);
        fonts = *sdl::FindDejaVuSans();
        context = std::make_unique<AppContext>(AppPaths{{}, Resources::FindAssetsFolder()}, 3);
        context->Activate();
        TableLaunch launch;
        launch.players = 7;
        launch.speed = Settings::SPEED::FAST;
        PrepareOfflineTable(*context, launch, &error);
        game = app::OffscreenGame::Create(*context, fonts, 1280, 720, &error);
        game->Start(GorlakGameSceneScript::SCENE_NAME, &error);
        scene = game->Session().Scenes().Root().FindDescendant<GorlakGameSceneScript>(
            GorlakGameSceneScript::SCENE_NAME);
        PlayToTheMiddleOfATrick();
        // Nothing more is played while the frames are measured; what moves is the card in
        // flight below.
        scene->Table().PauseTimers();
        game->Render();  // rasterises every sprite once
    }

    // Frames of the game, the human passing whenever asked, until a trick holds enough cards.
    void PlayToTheMiddleOfATrick() {
        for (int frame = 0; frame < MAX_SETUP_FRAMES && LaidCards() < MID_TRICK_CARDS; ++frame) {
            if (scene::Button* pass = scene->Seat(0).PassButton(); pass && pass->ActiveInHierarchy())
                pass->Press();
            game->Frame();
        }
        for (CardScript* card : scene->PlayedCards())
            if (card->ActiveSelf()) flying = card;
    }

    int LaidCards() const {
        int laid = 0;
        for (const CardScript* card : scene->PlayedCards()) laid += card->ActiveSelf() ? 1 : 0;
        return laid;
    }

    // The last card laid travels from a seat to the heap, as a play on its way.
    void Fly(int frame) {
        if (flying)
            flying->SetPosition(-500.0f + 8.0f * static_cast<float>(frame % 60),
                                300.0f - 5.0f * (frame % 60));
    }

    sdl::SdlRuntime runtime;
    sdl::FontFiles fonts;
    std::unique_ptr<AppContext> context;
    std::unique_ptr<app::OffscreenGame> game;
    GorlakGameSceneScript* scene = nullptr;
    CardScript* flying = nullptr;
};

void Count(benchmark::State& state, SevenSeatTable& table) {
    const auto& drawn = table.game->Renderer().LastDrawn();
    int sprites = 0, labels = 0;
    for (const auto& item : drawn) (item.kind == sdl::DrawKind::Text ? labels : sprites)++;
    state.counters["sprites"] = sprites;
    state.counters["labels"] = labels;
    state.counters["laid_cards"] = table.LaidCards();
}

// A full frame: the context's tick, the draw list and every pixel painted.
void BM_SevenSeatTableMidTrickFrame(benchmark::State& state) {
    SevenSeatTable table;
    int frame = 0;
    for (auto _ : state) {
        table.Fly(frame++);
        table.game->Frame();
        table.game->Render();
    }
    Count(state, table);
}
BENCHMARK(BM_SevenSeatTableMidTrickFrame)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// A frame where nothing moved (the human thinking): the walk over the scene and the
// comparison with the last frame, no painting.
void BM_SevenSeatTableStillFrame(benchmark::State& state) {
    SevenSeatTable table;
    for (auto _ : state) {
        table.game->Frame();
        table.game->Renderer().Render(table.game->Session().Scenes().Root(), table.game->Session().Screen(),
                                      false);
    }
    Count(state, table);
}
BENCHMARK(BM_SevenSeatTableStillFrame)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
