#pragma once

#include <functional>
#include <memory>

#include "platform/lifetime.h"

namespace zenarch {

class AppContext;

// The process-wide pause of the table's timers. It lives in the app context so that two
// tables in one test process pause independently.
struct GameTimerPause {
    bool IsGamePaused = false;
};

// A pausable countdown that calls an operation of the table once when it runs out. Every
// pause between two actions of a game is one of these, so freezing them all (the pause
// sheet) freezes the game. The frame loop advances each timer at its Timers phase, in the
// order the timers were created.
class GameActionTimer {
public:
    enum class State { Stopped = 0, Paused = 1, Running = 2 };
    using Callback = std::function<void()>;

    // A new stopped timer registered with the frame loop of `context`.
    static std::unique_ptr<GameActionTimer> SetupNew(AppContext& context, float duration, Callback callback);

    explicit GameActionTimer(AppContext& context);
    GameActionTimer(const GameActionTimer&) = delete;
    GameActionTimer& operator=(const GameActionTimer&) = delete;

    // The global pause of the timers of `context`.
    static bool IsGamePaused(AppContext& context);
    static void SetGamePaused(AppContext& context, bool paused);

    // Same as SetupNew on this timer: stopped, no time accumulated.
    void Setup(float duration, Callback callback);
    // A new duration for a timer that keeps its state and the time it has run (a change of
    // the game's speed while it counts).
    void SetDuration(float duration) { m_duration = duration; }
    // Starts from zero. A paused timer stays paused: its time is reset, Resume runs it again.
    void StartTimer();
    void Pause();
    void Resume();
    void Reset();

    State CurrentState() const { return m_state; }
    bool IsRunning() const { return m_state == State::Running; }
    float Duration() const { return m_duration; }
    float Elapsed() const { return m_timer; }

    // One frame of the timer. The callback runs last: it may reset, restart or reconfigure
    // this timer.
    void Update(double deltaTime);

private:
    AppContext& m_context;
    LifetimeToken m_lifetime;
    State m_state = State::Stopped;
    Callback m_callback;
    float m_timer = 0.0f;
    float m_duration = 0.0f;
};

}  // namespace zenarch
