#include "platform/sdl/frame_pacer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

namespace zenarch::sdl {

FramePacer::FramePacer(Clock clock, Sleep sleep, double framesPerSecond)
    : m_clock(std::move(clock)), m_sleep(std::move(sleep)), m_period(1.0 / framesPerSecond) {
    m_frameStart = m_clock();
    m_nextStart = m_frameStart + m_period;
}

FramePacer FramePacer::Real() {
    return FramePacer(
        [] {
            return static_cast<double>(SDL_GetPerformanceCounter()) /
                   static_cast<double>(SDL_GetPerformanceFrequency());
        },
        [](double seconds) {
            // SDL_Delay wakes no earlier than asked; rounding down keeps frames on time.
            const auto ms = static_cast<Uint32>(std::floor(seconds * 1000.0));
            if (ms > 0) SDL_Delay(ms);
        });
}

double FramePacer::EndFrame() {
    double now = m_clock();
    if (now < m_nextStart) {
        m_sleep(m_nextStart - now);
        now = std::max(m_clock(), m_nextStart);
    }
    const double duration = std::min(now - m_frameStart, MAX_FRAME_SECONDS);
    m_frameStart = now;
    m_nextStart += m_period;
    // A frame later than a whole period starts the schedule afresh instead of running the
    // missed frames back to back.
    if (m_nextStart <= now) m_nextStart = now + m_period;
    return duration;
}

}  // namespace zenarch::sdl
