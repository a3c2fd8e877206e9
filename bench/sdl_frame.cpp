// CPU time of one frame of a table-sized scene at 1280 × 720: 150 sprites and 40 labels
// (30 cards of four sprites and a label, six of them turned on the table, plus background,
// panel, buttons and status labels), drawn by the software renderer into memory, which puts
// every pixel on the CPU. Target: below 4 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "app/offscreen_game.h"
#include "platform/app_context.h"
#include "platform/resources.h"
#include "platform/scene/scene.h"
#include "platform/sdl/font_locator.h"
#include "platform/sdl/sdl_runtime.h"

namespace {

using namespace zenarch;
using scene::Color;
using scene::Vec2;

constexpr const char* BENCH_SCENE = "BenchTable";
constexpr int CARDS = 30;
constexpr int TURNED = 6;
constexpr int FLYING = 4;

scene::Sprite& Add(scene::Element& parent, const char* sprite, Vec2 size, Color tint = Color::White()) {
    auto& s = parent.AddChild<scene::Sprite>(sprite, sprite);
    s.SetSize(size);
    s.SetTint(tint);
    return s;
}

void AddCard(scene::Element& parent, int i, std::vector<scene::Element*>& cards) {
    const char* suits[] = {"Coeur", "Trefle", "Carreau", "Pique"};
    const bool red = i % 2 == 0;
    const Color ink = red ? Color::FromBytes(200, 30, 45) : Color::FromBytes(25, 25, 30);
    auto& card = parent.AddChild<scene::Element>("Card" + std::to_string(i));
    card.SetSize(150, 210);
    Add(card, "CardBackground", {150, 210});
    Add(card, suits[i % 4], {80, 80}, ink).SetDepth(2);
    Add(card, suits[i % 4], {26, 26}, ink).SetPosition(-50, 48);
    Add(card, "White", {150, 210}, Color{0.4f, 0.4f, 0.4f, i % 5 == 0 ? 0.35f : 0.0f})
        .SetDepth(9);  // the grey mask
    auto& value = card.AddChild<scene::Label>("Value", std::to_string(1 + i % 10));
    value.SetFontSize(34);
    value.SetColor(ink);
    value.SetPosition(-50, 78);
    value.SetDepth(4);
    if (i < 13) {
        card.SetPosition(-780 + 120.0f * static_cast<float>(i), -380);  // the hand, overlapping
    } else if (i < 13 + TURNED) {
        card.SetPosition(-250 + 100.0f * static_cast<float>(i - 13), 40);  // the trick, askew
        card.SetRotation(static_cast<float>((i * 37) % 49 - 24));
    } else {
        card.SetPosition(-800 + 95.0f * static_cast<float>(i - 13 - TURNED), 380);  // a seat's cards
        card.SetScale(0.7f);
    }
    cards.push_back(&card);
}

void BuildTable(scene::Element& root, std::vector<scene::Element*>& cards) {
    Add(root, "White", {2600, 1080}, Color::FromBytes(31, 107, 69)).SetDepth(-10);
    for (int i = 0; i < CARDS; ++i) AddCard(root, i, cards);
    // 150 − 30 × 4 − 1 = 29 more sprites: a panel, buttons, avatars' discs.
    Add(root, "Panel_9Patch", {600, 260}).SetPosition(600, 150);
    for (int i = 0; i < 14; ++i) Add(root, "Button_9Patch", {180, 64}).SetPosition(-860 + 130.0f * i, 200);
    for (int i = 0; i < 14; ++i)
        Add(root, "Circle", {70, 70}, Color::FromBytes(240, 190, 40)).SetPosition(-860 + 130.0f * i, -180);
    // 40 − 30 = 10 status labels.
    for (int i = 0; i < 10; ++i) {
        auto& label =
            root.AddChild<scene::Label>("Status", "Joueur " + std::to_string(i) + " : à toi de jouer");
        label.SetFontSize(30);
        label.SetPosition(-700 + 160.0f * i, 300 - 40.0f * (i % 3));
    }
}

struct Table {
    Table() {
        std::string error;
        runtime.Start(&error);
        fonts = *sdl::FindDejaVuSans();
        context = std::make_unique<AppContext>(AppPaths{{}, Resources::FindAssetsFolder()}, 1);
        context->Activate();
        game = app::OffscreenGame::Create(*context, fonts, 1280, 720, &error);
        game->Session().Scenes().Register(BENCH_SCENE,
                                          [this](scene::Element& root) { BuildTable(root, cards); });
        game->Start(BENCH_SCENE, &error);
        game->Render();  // rasterises every sprite once
    }
    // Moves the flying cards, as played cards on their way to the table.
    void Fly(int frame) {
        for (int i = 0; i < FLYING; ++i)
            cards[CARDS - 1 - i]->SetPosition(-400 + 7.0f * (frame % 100), -100 + 60.0f * i);
    }
    sdl::SdlRuntime runtime;
    sdl::FontFiles fonts;
    std::unique_ptr<AppContext> context;
    std::unique_ptr<app::OffscreenGame> game;
    std::vector<scene::Element*> cards;
};

// A full frame: the context's tick, the draw list and every pixel painted.
void BM_FrameWith150SpritesAnd40Labels(benchmark::State& state) {
    Table table;
    int frame = 0;
    for (auto _ : state) {
        table.Fly(frame++);
        table.game->Frame();
        table.game->Render();
    }
    const auto& drawn = table.game->Renderer().LastDrawn();
    int sprites = 0, labels = 0;
    for (const auto& item : drawn) (item.kind == sdl::DrawKind::Text ? labels : sprites)++;
    state.counters["sprites"] = sprites;
    state.counters["labels"] = labels;
    state.counters["rasterised_last_frame"] = table.game->Renderer().Paint().Textures().RasterisedThisFrame();
}
BENCHMARK(BM_FrameWith150SpritesAnd40Labels)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// A frame where nothing changed: the walk over the scene and the comparison, no painting.
void BM_UnchangedFrame(benchmark::State& state) {
    Table table;
    for (auto _ : state) {
        table.game->Frame();
        table.game->Renderer().Render(table.game->Session().Scenes().Root(), table.game->Session().Screen(),
                                      false);
    }
}
BENCHMARK(BM_UnchangedFrame)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
