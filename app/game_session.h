#pragma once

#include <string>

#include "platform/sdl/font_locator.h"

namespace zenarch {
class AppContext;
}
namespace zenarch::scene {
class InputDispatcher;
class SceneManager;
class Screen;
}  // namespace zenarch::scene

namespace zenarch::app {

// What the window and the screenshot share: the context's scenes, laid out with the real
// font's metrics, and the scene the program starts on.
class GameSession {
public:
    // Registers the scenes and installs the font metrics. Needs SDL_ttf started.
    GameSession(AppContext& context, const sdl::FontFiles& fonts);

    // The menus when they are registered, the test scene until then.
    std::string DefaultStartScene() const;
    // Loads `name` (built at the end of the next frame). False, with the names that exist
    // in `error`, for an unknown scene.
    bool Start(const std::string& name, std::string* error);

    // One frame after the input: room service, updates, timers, scheduled calls, tweens and
    // the scene change, if one was asked for.
    void Tick(double seconds);

    AppContext& Context() { return m_context; }
    scene::SceneManager& Scenes();
    scene::Screen& Screen();
    scene::InputDispatcher& Input();

    static constexpr const char* MENU_SCENE = "Menu";

private:
    AppContext& m_context;
};

// Every scene the program can show. The menus and the table add themselves here.
void RegisterScenes(AppContext& context, scene::SceneManager& scenes);

}  // namespace zenarch::app
