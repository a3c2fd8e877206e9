#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "app/screenshot_script.h"
#include "platform/sdl/frame_renderer.h"
#include "platform/sdl/offscreen_canvas.h"
#include "platform/sdl/sprite_library.h"
#include "platform/sdl/text_cache.h"

namespace zenarch::app {

// The game drawn into memory: frames of a fixed 1/30 s, scripted input, and a picture of
// the result. `zenarch --screenshot` and the pixel tests run on it; it needs no display.
class OffscreenGame {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 30.0;
    // Frames over which a scripted drag moves, so that scroll views see a real drag.
    static constexpr int DRAG_FRAMES = 10;

    // Null with the reason in `error` when the canvas cannot be made.
    static std::unique_ptr<OffscreenGame> Create(AppContext& context, const sdl::FontFiles& fonts, int width,
                                                 int height, std::string* error);

    GameSession& Session() { return m_session; }
    // Loads the scene and runs the frame that builds it.
    bool Start(const std::string& scene, std::string* error);
    void Frame();
    void Run(const ScriptStep& step);
    void Run(const std::vector<ScriptStep>& steps);
    // Draws the scene as it is now.
    void Render();

    const sdl::OffscreenCanvas& Canvas() const { return *m_canvas; }
    sdl::FrameRenderer& Renderer() { return *m_renderer; }

private:
    OffscreenGame(AppContext& context, const sdl::FontFiles& fonts);

    GameSession m_session;
    sdl::SpriteLibrary m_sprites;
    sdl::FontSet m_fonts;
    std::unique_ptr<sdl::OffscreenCanvas> m_canvas;
    std::unique_ptr<sdl::FrameRenderer> m_renderer;
};

struct ScreenshotOptions {
    std::filesystem::path file;
    std::string scene;  // empty: the start scene
    int width = 1280, height = 720;
    std::vector<ScriptStep> steps;
};

// `zenarch --screenshot`: the picture, written as PNG. The exit status of the program.
int RunScreenshot(AppContext& context, const sdl::FontFiles& fonts, const ScreenshotOptions& options);

}  // namespace zenarch::app
