/*
 * Adds up frame time for one countdown and fires its callback when the duration is reached. The
 * constructor hooks Update to the context's Timers phase, and Setup stores duration and callback,
 * but nothing counts until StartTimer sets Running. The pause flag in the context freezes its
 * timers without changing their own states.
 */
#include "game/game_action_timer.h"

#include "platform/app_context.h"

namespace zenarch {

std::unique_ptr<GameActionTimer> GameActionTimer::SetupNew(AppContext& context, float duration,
                                                           Callback callback) {
    auto timer = std::make_unique<GameActionTimer>(context);
    timer->Setup(duration, std::move(callback));
    return timer;
}

GameActionTimer::GameActionTimer(AppContext& context) : m_context(context) {
    m_context.AddFrameHook(AppContext::FramePhase::Timers, m_lifetime, [this](double dt) { Update(dt); });
}

bool GameActionTimer::IsGamePaused(AppContext& context) { return context.Get<GameTimerPause>().IsGamePaused; }

void GameActionTimer::SetGamePaused(AppContext& context, bool paused) {
    context.Get<GameTimerPause>().IsGamePaused = paused;
}

void GameActionTimer::Setup(float duration, Callback callback) {
    m_state = State::Stopped;
    m_duration = duration;
    m_timer = 0.0f;
    m_callback = std::move(callback);
}

void GameActionTimer::StartTimer() {
    m_timer = 0.0f;
    if (m_state != State::Paused) m_state = State::Running;
}

void GameActionTimer::Pause() {
    if (m_state == State::Running) m_state = State::Paused;
}

void GameActionTimer::Resume() {
    if (m_state == State::Paused) m_state = State::Running;
}

void GameActionTimer::Reset() {
    m_timer = 0.0f;
    m_state = State::Stopped;
}

void GameActionTimer::Update(double deltaTime) {
    if (m_state != State::Running || m_context.Get<GameTimerPause>().IsGamePaused) return;
    m_timer += static_cast<float>(deltaTime);
    if (m_timer < m_duration || !m_callback) return;
    // Time and state are cleared before the call, so a callback that calls StartTimer leaves the
    // timer running. Surplus time is dropped: at 0.75 of 1.0, a frame of 0.5 fires and the next
    // run starts at 0, not 0.25.
    m_timer = 0.0f;
    m_state = State::Stopped;
    // A copy, because the callback may give this timer a new one.
    const Callback call = m_callback;
    call();
}

}  // namespace zenarch
