/*
 * Shows a turning spinner and schedules the loading of the game scene after a delay. Leaving the
 * screen cancels the pending call; if the scene cannot be loaded, a message leads back to the main
 * menu.
 */
#include "ui/menus/loading_scene_menu_script.h"

#include "platform/app_context.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/tween_manager.h"
#include "ui/menus/menu_widgets.h"

namespace zenarch {

using namespace menus;

namespace {
// Invoke and Cancel must be given this same name, or leaving the screen would not stop the pending
// load.
constexpr const char* LOAD_CALL = "LoadGameScene";
// 720 degrees in 2 seconds is one full turn per second.
constexpr float SPINNER_DEGREES = 720.0f;
constexpr double SPINNER_SECONDS = 2.0;
}  // namespace

LoadingSceneMenuScript::LoadingSceneMenuScript(AppContext& context)
    : GorlakMenuPanel(context, "LoadingScene", Menus::LOADING_SCENE) {
    m_spinner = &AddMenuSprite(*this, "Spinner", SPRITE_SPINNER, {0, 60}, {140, 140}, ACCENT_GOLD);
    AddMenuLabel(*this, "LoadingLabel", Text("Loading"), {0, -80}, TITLE_FONT_SIZE);
}

void LoadingSceneMenuScript::OnNavigatedTo() {
    Gorlak().ClearBackStack();
    // Turns clockwise while the table opens.
    m_spinner->SetRotation(0);
    Context().Get<scene::TweenManager>().Rotate(*m_spinner, -SPINNER_DEGREES, SPINNER_SECONDS);
    Context().Schedule().Invoke(Lifetime(), LOAD_CALL, LOADING_SCENE_DELAY, [this] { LoadGameScene(); });
}

void LoadingSceneMenuScript::OnNavigateFrom(NavigationEvent& /*event*/) {
    Context().Schedule().Cancel(Lifetime(), LOAD_CALL);
}

bool LoadingSceneMenuScript::LoadGameScene() {
    if (Context().Get<scene::SceneManager>().LoadScene(GorlakMenuManagerScript::GAME_SCENE)) return true;
    // No table in this build: say so and go back to the main menu.
    Gorlak().ShowMessage(Text("ComingSoon"), KovoMenuManagerScript::ActionType::Ok, [this] {
        // A message button with a callback does not close its box, so the callback has to hide it
        // itself.
        Gorlak().HideMessage();
        Gorlak().NavigateTo(Menus::MAIN);
    });
    return false;
}

}  // namespace zenarch
