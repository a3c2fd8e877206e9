/*
 * Joins one game session to a window, renderer, input mapper and audio player, then steps them
 * frame by frame until the quit flag is set. A frame turns SDL events into input, ticks the
 * session, pumps the sound, draws if needed and ends with the pacer, whose result is the length of
 * the next tick. Open must succeed before a frame runs, because Frame uses the window, renderer,
 * input and audio pointers without testing them.
 */
#include "app/game_loop.h"

#include "platform/app_context.h"
#include "platform/application.h"
#include "platform/scene/input_dispatcher.h"
#include "platform/scene/key_navigation.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/screen.h"
#include "platform/sdl/sdl_audio.h"

namespace zenarch::app {

GameLoop::GameLoop(AppContext& context, const sdl::FontFiles& fonts)
    : m_context(context),
      m_session(context, fonts),
      m_sprites(context.Paths().assetsFolder / "sprites", &context.Log()),
      m_fonts(fonts),
      m_pacer(sdl::FramePacer::Real()) {}

std::unique_ptr<GameLoop> GameLoop::Open(AppContext& context, const sdl::FontFiles& fonts,
                                         const std::string& scene, std::string* error) {
    // The constructor is private, so make_unique cannot call it. An early return below destroys a
    // half-built loop, which is why the destructor tests m_window and m_audio.
    std::unique_ptr<GameLoop> loop(new GameLoop(context, fonts));
    loop->m_window = sdl::GameWindow::Open(context.Preferences(), loop->m_sprites, error);
    if (!loop->m_window) return nullptr;
    loop->m_renderer =
        std::make_unique<sdl::FrameRenderer>(loop->m_window->Renderer(), loop->m_sprites, loop->m_fonts);
    // The base is private, so this conversion compiles only inside the class; the mapper acts on
    // the window through it.
    sdl::WindowControls& controls = *loop;
    loop->m_input =
        std::make_unique<sdl::InputMapper>(loop->m_session.Input(), loop->m_session.Screen(), controls);
    loop->m_input->SetKeyNavigation(&context.Get<scene::KeyNavigation>());
    // SDL starts with text input on; it is turned on only while an editable label has the focus.
    SDL_StopTextInput();
    auto audio = std::make_unique<sdl::SdlAudio>(&context.Log());
    // The raw pointer is taken before the move, since the context owns the player afterwards and
    // Frame still needs Pump.
    loop->m_audio = audio.get();
    context.SetAudio(std::move(audio));
    if (!loop->m_session.Start(scene.empty() ? loop->m_session.DefaultStartScene() : scene, error))
        return nullptr;
    return loop;
}

GameLoop::~GameLoop() {
    // Members are still alive in the destructor's body, so the window can be asked for its
    // placement here.
    if (m_window) m_window->SavePlacement();
    // The device goes with the window; the context keeps a silent player.
    if (m_audio) m_context.SetAudio(std::make_unique<Audio>());
}

void GameLoop::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_WINDOWEVENT) {
            m_window->OnWindowEvent(event.window);
            const auto what = event.window.event;
            // These events can leave the window without its picture although the scene has not
            // changed, so the next draw is forced.
            if (what == SDL_WINDOWEVENT_EXPOSED || what == SDL_WINDOWEVENT_SIZE_CHANGED ||
                what == SDL_WINDOWEVENT_RESTORED || what == SDL_WINDOWEVENT_SHOWN)
                m_forceDraw = true;
        }
        if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET)
            m_forceDraw = true;
        m_input->Handle(event);
    }
    // Runs once the queue is empty, so it sees the focus left by the last event of the frame.
    m_input->UpdateTextInput();
}

void GameLoop::Frame() {
    int width = 0, height = 0;
    m_window->OutputSize(&width, &height);
    m_session.Screen().SetWindowPixels(width, height);
    PollEvents();
    // A resize among the events counts from this frame's drawing on.
    m_window->OutputSize(&width, &height);
    m_session.Screen().SetWindowPixels(width, height);
    // m_frameSeconds is 0 on the first frame; afterwards it is what the pacer returned for the
    // frame before.
    m_session.Tick(m_frameSeconds);
    // The game asked to end (the back key on the last menu): this is the last frame.
    if (m_context.Get<Application>().QuitRequested()) m_quit = true;
    m_audio->Pump();
    const bool minimised = (SDL_GetWindowFlags(m_window->Window()) & SDL_WINDOW_MINIMIZED) != 0;
    // A minimised window skips Render, and m_forceDraw is cleared only after a drawn frame, so a
    // redraw asked for meanwhile is kept.
    if (!minimised && m_renderer->Render(m_session.Scenes().Root(), m_session.Screen(), m_forceDraw,
                                         m_session.Input().FocusedLabel())) {
        SDL_RenderPresent(m_window->Renderer());
        m_forceDraw = false;
        ++m_framesDrawn;
    }
    ++m_framesRun;
    m_frameSeconds = m_pacer.EndFrame();
}

void GameLoop::Run() {
    while (!m_quit) Frame();
}

bool GameLoop::RunFrames(int count) {
    // A count of zero or less runs no frame.
    for (int i = 0; !m_quit && i < count; ++i) Frame();
    return !m_quit;
}

bool GameLoop::RunFor(double seconds) {
    // The frame just run is what gets added. At a thirtieth of a second each, RunFor(0.05) runs
    // two frames: 0.033 is still below 0.05, 0.067 is not.
    for (double spent = 0; !m_quit && spent < seconds; spent += m_frameSeconds) Frame();
    return !m_quit;
}

}  // namespace zenarch::app
