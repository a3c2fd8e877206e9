#pragma once

#include <memory>
#include <string>

#include "app/game_session.h"
#include "platform/sdl/font_locator.h"
#include "platform/sdl/frame_pacer.h"
#include "platform/sdl/frame_renderer.h"
#include "platform/sdl/game_window.h"
#include "platform/sdl/input_mapper.h"
#include "platform/sdl/sprite_library.h"
#include "platform/sdl/text_cache.h"

namespace zenarch::sdl {
class SdlAudio;
}

namespace zenarch::app {

// The game in its window. One frame: the window's events as input, then the context's
// frame (room service, updates, game timers, scheduled calls, tweens, scene changes), the
// sound queued, the scene drawn when it changed, and a sleep to the next thirtieth of a
// second. Single thread throughout.
class GameLoop final : private sdl::WindowControls {
public:
    // Needs video started. Null with the reason in `error` when the window cannot open.
    static std::unique_ptr<GameLoop> Open(AppContext& context, const sdl::FontFiles& fonts,
                                          const std::string& scene, std::string* error);
    ~GameLoop() override;

    // Frames until the window is closed.
    void Run();
    // Frames for about that long, or until closed; false once closed.
    bool RunFor(double seconds);
    // That many frames, or until closed; false once closed.
    bool RunFrames(int count);
    bool Closed() const { return m_quit; }

    // Frames drawn so far (a still scene draws once and then only when exposed).
    long long FramesDrawn() const { return m_framesDrawn; }
    long long FramesRun() const { return m_framesRun; }

private:
    GameLoop(AppContext& context, const sdl::FontFiles& fonts);
    void Frame();
    void PollEvents();

    void ToggleFullScreen() override { m_window->ToggleFullScreen(); }
    void Quit() override { m_quit = true; }
    float PixelsPerPoint() const override { return m_window->PixelsPerPoint(); }
    void StartTextInput() override { SDL_StartTextInput(); }
    void StopTextInput() override { SDL_StopTextInput(); }

    AppContext& m_context;
    GameSession m_session;
    sdl::SpriteLibrary m_sprites;
    sdl::FontSet m_fonts;
    std::unique_ptr<sdl::GameWindow> m_window;
    std::unique_ptr<sdl::FrameRenderer> m_renderer;
    std::unique_ptr<sdl::InputMapper> m_input;
    sdl::SdlAudio* m_audio = nullptr;  // owned by the context while the window is open
    sdl::FramePacer m_pacer;
    double m_frameSeconds = 0;
    bool m_forceDraw = true;
    bool m_quit = false;
    long long m_framesDrawn = 0;
    long long m_framesRun = 0;
};

}  // namespace zenarch::app
