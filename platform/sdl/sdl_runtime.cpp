#include "platform/sdl/sdl_runtime.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cstdlib>

namespace zenarch::sdl {

SdlRuntime::~SdlRuntime() {
    if (m_video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (m_ttf) TTF_Quit();
    if (m_sdl) SDL_Quit();
}

bool SdlRuntime::Start(std::string* error) {
    if (SDL_Init(0) != 0) {
        if (error) *error = std::string("zenarch: SDL could not start: ") + SDL_GetError();
        return false;
    }
    m_sdl = true;
    if (TTF_Init() != 0) {
        if (error) *error = std::string("zenarch: SDL_ttf could not start: ") + TTF_GetError();
        return false;
    }
    m_ttf = true;
    // SVG needs no IMG_Init: it is built into SDL_image and loads without a codec library.
    return true;
}

bool IsUsableVideoDriver(const std::string& driver, const std::string& requested) {
    if (driver.empty()) return false;
    if (driver != "offscreen" && driver != "dummy" && driver != "evdev") return true;
    return requested == driver;
}

bool SdlRuntime::StartVideo(std::string* error) {
    // A card game leaves the screensaver alone, and a full-screen table stays on screen when
    // the player looks at another window.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error) *error = NoDisplayMessage() + "\n(SDL said: " + SDL_GetError() + ")";
        return false;
    }
    m_video = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    if (!IsUsableVideoDriver(driver ? driver : "", requested ? requested : "")) {
        if (error) *error = NoDisplayMessage();
        return false;
    }
    return true;
}

std::string NoDisplayMessage() {
    return "zenarch: no display to open the window on (DISPLAY and WAYLAND_DISPLAY lead nowhere).\n"
           "Start it from a desktop session, or give it a virtual display:\n"
           "  xvfb-run -a zenarch\n"
           "To get a picture of the game without any display: zenarch --screenshot shot.png";
}

}  // namespace zenarch::sdl
