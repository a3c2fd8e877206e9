#pragma once

#include <string>

namespace zenarch::sdl {

// SDL, SDL_ttf and SDL_image for the life of the program. Video is started separately,
// as screenshots and tests draw into memory and need no display.
class SdlRuntime {
public:
    SdlRuntime() = default;
    ~SdlRuntime();
    SdlRuntime(const SdlRuntime&) = delete;
    SdlRuntime& operator=(const SdlRuntime&) = delete;

    // False with the reason in `error` when a library cannot start.
    bool Start(std::string* error);
    // Starts video on a real display. False when there is none; `error` then says how to
    // get one.
    bool StartVideo(std::string* error);

private:
    bool m_sdl = false;
    bool m_ttf = false;
    bool m_video = false;
};

// SDL falls back to drivers that show nothing ("offscreen", "dummy") when no display is
// reachable. Only a driver the user asked for by name may be one of those.
bool IsUsableVideoDriver(const std::string& driver, const std::string& requested);

std::string NoDisplayMessage();

// The exit status of the game when it cannot open its window.
constexpr int EXIT_NO_DISPLAY = 2;

}  // namespace zenarch::sdl
