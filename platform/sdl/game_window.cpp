/*
 * Opens the window with its renderer and carries its placement from one run to the next. Open
 * loads the stored placement, fits it to the displays, then creates the window, the renderer and
 * the icon in that order. While the game runs, window events refresh m_placement, but only in the
 * plain windowed state. SavePlacement takes a last reading, adds the maximised flag and writes the
 * result, so it must run while the window still exists.
 */
#include "platform/sdl/game_window.h"

#include <vector>

#include "platform/preferences_store.h"
#include "platform/sdl/sprite_library.h"

namespace zenarch::sdl {
namespace {

constexpr int ICON_SIZE = 64;

std::vector<DisplayArea> UsableDisplays() {
    std::vector<DisplayArea> displays;
    const int count = SDL_GetNumVideoDisplays();
    // SDL reports failure as a negative count, which skips the loop and gives an empty list. A
    // display whose bounds can't be read is left out.
    for (int i = 0; i < count; ++i) {
        SDL_Rect area{};
        if (SDL_GetDisplayUsableBounds(i, &area) == 0) displays.push_back({area.x, area.y, area.w, area.h});
    }
    return displays;
}

RendererPtr MakeRenderer(SDL_Window* window) {
    // No vsync: the frame loop paces itself at 30 frames per second and sleeps, and a
    // blocking present would only add a wait of the driver's making.
    RendererPtr renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED));
    // Machines without a usable graphics driver still get a window, drawn by the processor.
    if (!renderer) renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    return renderer;
}

}  // namespace

// Members are destroyed in reverse order of declaration, so the renderer goes before the window it
// draws on.
GameWindow::~GameWindow() = default;

std::unique_ptr<GameWindow> GameWindow::Open(PreferencesStore& preferences, SpriteLibrary& sprites,
                                             std::string* error) {
    // The constructor is private, which std::make_unique can't reach. From here on, an early
    // return releases whatever was already made.
    std::unique_ptr<GameWindow> window(new GameWindow(preferences));
    window->m_placement = FitPlacement(LoadPlacement(preferences), UsableDisplays());
    const WindowPlacement& p = window->m_placement;
    // Without a stored position, SDL centres the window; zero would be a real coordinate and can't
    // serve as the mark.
    const int x = p.hasPosition ? p.x : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    const int y = p.hasPosition ? p.y : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (p.maximised) flags |= SDL_WINDOW_MAXIMIZED;
    window->m_window.reset(SDL_CreateWindow(TITLE, x, y, p.width, p.height, flags));
    if (!window->m_window) {
        if (error) *error = std::string("zenarch: the window could not be opened: ") + SDL_GetError();
        return nullptr;
    }
    window->m_renderer = MakeRenderer(window->m_window.get());
    if (!window->m_renderer) {
        if (error) *error = std::string("zenarch: no renderer for the window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window->m_window.get(), WindowPlacement::MIN_WIDTH, WindowPlacement::MIN_HEIGHT);
    window->SetIcon(sprites);
    return window;
}

void GameWindow::SetIcon(SpriteLibrary& sprites) {
    const SvgDocument* icon = sprites.Find(ICON_SPRITE);
    if (!icon) return;
    SurfacePtr surface = sprites.Rasterize(*icon, ICON_SIZE, ICON_SIZE);
    // SDL copies the icon's pixels, so the surface may be released at the end of this function.
    if (surface) SDL_SetWindowIcon(m_window.get(), surface.get());
}

void GameWindow::OutputSize(int* width, int* height) const {
    if (SDL_GetRendererOutputSize(m_renderer.get(), width, height) != 0)
        SDL_GetWindowSize(m_window.get(), width, height);
}

float GameWindow::PixelsPerPoint() const {
    int pointsW = 0, pointsH = 0, pixelsW = 0, pixelsH = 0;
    SDL_GetWindowSize(m_window.get(), &pointsW, &pointsH);
    OutputSize(&pixelsW, &pixelsH);
    // A window 1280 points wide with 2560 pixels of output gives 2.0. The test for zero avoids a
    // division by zero and falls back to one pixel per point.
    return pointsW > 0 ? static_cast<float>(pixelsW) / static_cast<float>(pointsW) : 1.0f;
}

bool GameWindow::IsFullScreen() const {
    return (SDL_GetWindowFlags(m_window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void GameWindow::ToggleFullScreen() {
    SDL_SetWindowFullscreen(m_window.get(), IsFullScreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void GameWindow::NoteWindowedPlacement() {
    const Uint32 flags = SDL_GetWindowFlags(m_window.get());
    // Keeps the last windowed rectangle. A 1280×800 window that is then maximised is still stored
    // as 1280×800, so it has a sensible size to return to when restored.
    if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) return;
    SDL_GetWindowPosition(m_window.get(), &m_placement.x, &m_placement.y);
    SDL_GetWindowSize(m_window.get(), &m_placement.width, &m_placement.height);
    m_placement.hasPosition = true;
}

void GameWindow::OnWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MOVED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
            NoteWindowedPlacement();
            break;
        default:
            break;
    }
}

void GameWindow::SavePlacement() {
    NoteWindowedPlacement();
    m_placement.maximised = (SDL_GetWindowFlags(m_window.get()) & SDL_WINDOW_MAXIMIZED) != 0;
    // The qualifier is needed: inside the class, the plain name finds this method and not the free
    // function.
    sdl::SavePlacement(m_preferences, m_placement);
    m_preferences.Flush();
}

}  // namespace zenarch::sdl
