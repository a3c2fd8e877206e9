/*
 * Plays scripted input against a game session without a window, then draws the final state once
 * and saves it as a PNG. Time is simulated: each frame ticks by the fixed FRAME_SECONDS, however
 * long the machine takes, so waits pass without sleeping. RunScreenshot shows the order needed:
 * create, start the scene, run the steps, render, save. Steps act through the input dispatcher or
 * the key navigation, and nothing is drawn before Render.
 */
#include "app/offscreen_game.h"

#include <cmath>
#include <cstdio>

#include "platform/app_context.h"
#include "platform/scene/input_dispatcher.h"
#include "platform/scene/key_navigation.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/screen.h"

namespace zenarch::app {

OffscreenGame::OffscreenGame(AppContext& context, const sdl::FontFiles& fonts)
    : m_session(context, fonts),
      m_sprites(context.Paths().assetsFolder / "sprites", &context.Log()),
      m_fonts(fonts) {}

std::unique_ptr<OffscreenGame> OffscreenGame::Create(AppContext& context, const sdl::FontFiles& fonts,
                                                     int width, int height, std::string* error) {
    std::unique_ptr<OffscreenGame> game(new OffscreenGame(context, fonts));
    game->m_canvas = sdl::OffscreenCanvas::Create(width, height, error);
    // The canvas puts its reason in `error`. The renderer below needs the canvas, so it is made
    // second.
    if (!game->m_canvas) return nullptr;
    game->m_renderer =
        std::make_unique<sdl::FrameRenderer>(game->m_canvas->Renderer(), game->m_sprites, game->m_fonts);
    // A picture never shows a stand-in size: it takes the time to rasterise everything.
    game->m_renderer->Paint().Textures().SetRasterBudget(1e9);
    // Set once, before the scene is started, because the canvas keeps this size.
    game->m_session.Screen().SetWindowPixels(width, height);
    return game;
}

bool OffscreenGame::Start(const std::string& scene, std::string* error) {
    if (!m_session.Start(scene.empty() ? m_session.DefaultStartScene() : scene, error)) return false;
    // Loading only asks for the scene, which is built at the end of a frame. Without this frame
    // the first step would find no scene to act on.
    Frame();
    return true;
}

void OffscreenGame::Frame() { m_session.Tick(FRAME_SECONDS); }

void OffscreenGame::Run(const ScriptStep& step) {
    auto& input = m_session.Input();
    auto& keys = m_session.Context().Get<scene::KeyNavigation>();
    using Kind = ScriptStep::Kind;
    switch (step.kind) {
        case Kind::Tap:
            input.PressPixels({step.x, step.y});
            // One frame passes between press and release, so the scene gets an update with the
            // pointer held down.
            Frame();
            input.Release();
            break;
        case Kind::Drag:
            input.PressPixels({step.x, step.y});
            for (int i = 0; i < DRAG_FRAMES; ++i) {
                // The distance is split evenly and a frame follows each part, so the scene sees a
                // gradual movement whose parts add up to dx and dy.
                input.DragPixels({step.dx / DRAG_FRAMES, step.dy / DRAG_FRAMES});
                Frame();
            }
            input.Release();
            break;
        case Kind::Wheel:
            // Wheel takes a position in UI units, so the script's pixels are converted here;
            // presses and drags are passed on as pixels.
            input.Wheel(m_session.Screen().PixelToUi({step.x, step.y}), step.amount);
            break;
        case Kind::Wait: {
            // Rounds to the nearest whole number of frames, so a wait of less than half a frame
            // runs none.
            const long frames = std::lround(step.amount / FRAME_SECONDS);
            for (long i = 0; i < frames; ++i) Frame();
            // Returns instead of breaking, since the frame after the switch would make the wait
            // one frame too long.
            return;
        }
        case Kind::Back:
            input.BackKey();
            break;
        case Kind::Type:
            input.TextInput(step.text);
            break;
        case Kind::Enter:
            // A text field gets Enter first; if no text was submitted, the key activates the
            // control chosen by key navigation.
            if (!input.TextSubmit()) keys.Press(scene::NavigationKey::Activate);
            break;
        case Kind::Backspace:
            input.TextBackspace();
            break;
        case Kind::Pause:
            input.ApplicationPause(true);
            break;
        case Kind::Resume:
            input.ApplicationPause(false);
            break;
        case Kind::Tab:
            keys.Press(scene::NavigationKey::Next);
            break;
        case Kind::BackTab:
            keys.Press(scene::NavigationKey::Previous);
            break;
        case Kind::Up:
            keys.Press(scene::NavigationKey::Up);
            break;
        case Kind::Down:
            keys.Press(scene::NavigationKey::Down);
            break;
        case Kind::Left:
            keys.Press(scene::NavigationKey::Left);
            break;
        case Kind::Right:
            keys.Press(scene::NavigationKey::Right);
            break;
        case Kind::Space:
            keys.Press(scene::NavigationKey::Space);
            break;
        case Kind::Hint:
            keys.Press(scene::NavigationKey::Hint);
            break;
        case Kind::Number:
            // Counts on from Number1, so the number keys must stay consecutive in NavigationKey:
            // an amount of 3 gives Number1 + 2. Amounts start at 1.
            keys.Press(static_cast<scene::NavigationKey>(static_cast<int>(scene::NavigationKey::Number1) +
                                                         static_cast<int>(step.amount) - 1));
            break;
    }
    // Tap and Drag ran their frames while the pointer was down; the other steps need one here for
    // their input to take effect before the next step.
    if (step.kind != Kind::Tap && step.kind != Kind::Drag) Frame();
}

void OffscreenGame::Run(const std::vector<ScriptStep>& steps) {
    for (const auto& step : steps) Run(step);
}

void OffscreenGame::Render() {
    // The `true` forces the drawing, so the picture does not depend on whether the scene has
    // changed.
    m_renderer->Render(m_session.Scenes().Root(), m_session.Screen(), true, m_session.Input().FocusedLabel());
    SDL_RenderPresent(m_canvas->Renderer());
}

// Returns the exit status: 0 once the PNG is written, 1 after printing the reason. The context
// must outlive the call, as the game refers to it throughout.
int RunScreenshot(AppContext& context, const sdl::FontFiles& fonts, const ScreenshotOptions& options) {
    std::string error;
    auto game = OffscreenGame::Create(context, fonts, options.width, options.height, &error);
    if (!game) {
        std::fprintf(stderr, "zenarch: cannot draw offscreen: %s\n", error.c_str());
        return 1;
    }
    if (!game->Start(options.scene, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    game->Run(options.steps);
    // Drawn once, after the last step, so the picture shows the state the whole script led to.
    game->Render();
    if (!game->Canvas().SavePng(options.file, &error)) {
        std::fprintf(stderr, "zenarch: cannot write %s: %s\n", options.file.c_str(), error.c_str());
        return 1;
    }
    return 0;
}

}  // namespace zenarch::app
