// CPU time of opening a category of the avatar editor and drawing the next frame, at 1280 ×
// 720 in memory through the software renderer: the Face category (eight items and the skin
// palette) and the Badge category with fifty trophies won. Every picture is rasterised once
// before the measure, as it is after the first opening. Target: each below one frame of the
// 30 frames a second cap, 33 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "app/offscreen_game.h"
#include "platform/app_context.h"
#include "platform/resources.h"
#include "platform/scene/scene.h"
#include "platform/sdl/font_locator.h"
#include "platform/sdl/sdl_runtime.h"
#include "profile/kovo_player.h"
#include "profile/session.h"
#include "ui/avatar/kovo_avatar_editor_manager_script.h"
#include "ui/menus/gorlak_menu_manager_script.h"

namespace {

using namespace zenarch;
using Category = KovoPlayerAvatar::AvatarPartCategory;

constexpr int TROPHIES = 50;
constexpr int MAX_START_FRAMES = 30 * 20;

// Fifty different trophies: every département, region and level in turn, each class.
std::vector<TournamentTrophy> ManyTrophies() {
    std::vector<TournamentTrophy> trophies;
    for (int i = 0; i < TROPHIES; ++i) {
        const auto trophyClass = static_cast<TournamentTrophy::CLASS>(i % 3);
        if (i % 2 == 0)
            trophies.emplace_back(trophyClass, TournamentCompetition::DEPARTEMENTAL, std::to_string(10 + i));
        else
            trophies.emplace_back(trophyClass, TournamentCompetition::REGIONAL, std::to_string(i % 22));
    }
    return trophies;
}

struct OpenEditor {
    OpenEditor() {
        std::string error;
        runtime.Start(&error);
        fonts = *sdl::FindDejaVuSans();
        context = std::make_unique<AppContext>(AppPaths{{}, Resources::FindAssetsFolder()}, 3);
        context->Activate();
        KovoPlayer& player = KovoPlayer::Current();
        player.Name = "Bench";
        player.WonTrophies = ManyTrophies();
        KovoPlayer::Save();
        Session::Current().TargetMenu = static_cast<int>(GorlakMenuManagerScript::Menus::AVATAR_EDITOR);
        game = app::OffscreenGame::Create(*context, fonts, 1280, 720, &error);
        game->Start(GorlakMenuManagerScript::MENU_SCENE, &error);
        for (int frame = 0; frame < MAX_START_FRAMES && !Shown(); ++frame) game->Frame();
        editor =
            game->Session().Scenes().Root().FindDescendant<KovoAvatarEditorManagerScript>("AvatarEditor");
        for (const auto category : {Category::Face, Category::Badge}) Open(category);  // rasterise once
    }

    bool Shown() {
        auto* menus = GorlakMenuManagerScript::GorlakInstance();
        return menus && menus->CurrentPanel && menus->CurrentPanel->Name() == "AvatarEditor" &&
               menus->CurrentPanel->IsInteractionPossible;
    }

    void Open(Category category) {
        editor->CategoryClick(category);
        game->Frame();
        game->Render();
    }

    sdl::SdlRuntime runtime;
    sdl::FontFiles fonts;
    std::unique_ptr<AppContext> context;
    std::unique_ptr<app::OffscreenGame> game;
    KovoAvatarEditorManagerScript* editor = nullptr;
};

void BM_OpenCategory(benchmark::State& state, Category category) {
    OpenEditor editor;
    if (!editor.editor) {
        state.SkipWithError("the avatar editor did not open");
        return;
    }
    for (auto _ : state) editor.Open(category);
    state.counters["cells"] = static_cast<double>(editor.editor->ItemCells().size());
}
BENCHMARK_CAPTURE(BM_OpenCategory, Face, Category::Face)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_OpenCategory, BadgeWith50Trophies, Category::Badge)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
