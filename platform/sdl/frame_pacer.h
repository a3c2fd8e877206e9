#pragma once

#include <functional>

namespace zenarch::sdl {

// Keeps the loop at 30 frames per second at most and sleeps for the rest of each frame,
// so an idle table costs next to no CPU. The clock and the sleep are given, so that tests
// drive it with a fake clock.
class FramePacer {
public:
    static constexpr double FRAMES_PER_SECOND = 30.0;
    // A frame never reports more than this, so a stall (a suspended laptop, a debugger)
    // does not fast-forward every timer of the game at once.
    static constexpr double MAX_FRAME_SECONDS = 0.25;

    using Clock = std::function<double()>;      // seconds, monotonic
    using Sleep = std::function<void(double)>;  // seconds

    FramePacer(Clock clock, Sleep sleep, double framesPerSecond = FRAMES_PER_SECOND);
    // The real clock and SDL_Delay.
    static FramePacer Real();

    // Sleeps until the next frame may start and returns the duration of the frame that ends.
    double EndFrame();
    double FrameSeconds() const { return m_period; }

private:
    Clock m_clock;
    Sleep m_sleep;
    double m_period;
    double m_frameStart;
    double m_nextStart;
};

}  // namespace zenarch::sdl
