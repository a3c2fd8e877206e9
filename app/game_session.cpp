/*
 * Prepares a context's scene manager with real font metrics and the program's scenes, then passes
 * starting and ticking on to the context. The session keeps nothing but a reference to the
 * context, and its accessors fetch the services from there, so callers work on the same objects.
 * Construct it first, then call Start, then Tick once per frame.
 */
#include "app/game_session.h"

#include <memory>

#include "app/test_scene.h"
#include "platform/app_context.h"
#include "platform/scene/input_dispatcher.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/screen.h"
#include "platform/sdl/sdl_text_measurer.h"
#include "ui/avatar/avatar_sheet_scenes.h"
#include "ui/gorlak_game_scene_script.h"
#include "ui/menus/menu_scene.h"
#include "ui/online/online_screen_scenes.h"

namespace zenarch::app {

void RegisterScenes(AppContext& context, scene::SceneManager& scenes) {
    TestScene::Register(scenes, context);
    RegisterMenuScene(context, scenes);
    GorlakGameSceneScript::Register(context);
    RegisterAvatarSheetScenes(context, scenes);
    RegisterOnlineScreenScenes(context, scenes);
}

GameSession::GameSession(AppContext& context, const sdl::FontFiles& fonts) : m_context(context) {
    // Lives until the constructor returns, so it covers the services fetched and the scenes
    // registered below.
    AppContext::Scope active(context);
    auto& scenes = context.Get<scene::SceneManager>();
    scenes.SetTextMeasurer(std::make_unique<sdl::SdlTextMeasurer>(fonts));
    context.Get<scene::InputDispatcher>();
    RegisterScenes(context, scenes);
}

scene::SceneManager& GameSession::Scenes() { return m_context.Get<scene::SceneManager>(); }
scene::Screen& GameSession::Screen() { return m_context.Get<scene::Screen>(); }
scene::InputDispatcher& GameSession::Input() { return m_context.Get<scene::InputDispatcher>(); }

std::string GameSession::DefaultStartScene() const {
    auto& scenes = m_context.Get<scene::SceneManager>();
    // The fallback name can be loaded because RegisterScenes registers the test scene
    // unconditionally.
    return scenes.HasScene(MENU_SCENE) ? MENU_SCENE : TestScene::NAME;
}

// `error` may be null, and is left untouched on success.
bool GameSession::Start(const std::string& name, std::string* error) {
    if (Scenes().LoadScene(name)) return true;
    if (error) *error = "zenarch: no scene named '" + name + "' (try " + TestScene::NAME + ")";
    return false;
}

void GameSession::Tick(double seconds) { m_context.Tick(seconds); }

}  // namespace zenarch::app
