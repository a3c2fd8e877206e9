/*
 * Carries out the waits between table steps, either on the clock or at once through a queue. Both
 * pacers end by passing a TableStep to the runner they were given. InitPlayDelay has to come
 * before the play delay is used, since without its timer AfterPlayDelay and SetPlayDelay do
 * nothing.
 */
#include "game/table_pacers.h"

#include "platform/app_context.h"

namespace zenarch {

const char* TableStepName(TableStep step) {
    switch (step) {
        case TableStep::NextPlayerPlay:
            return "NextPlayerPlay";
        case TableStep::EndPli:
            return "EndPli";
        case TableStep::ProceedToCardsExchange:
            return "ProceedToCardsExchange";
        case TableStep::EndDeal:
            return "EndDeal";
        case TableStep::StartNextRound:
            return "StartNextRound";
    }
    return "?";
}

TimedPacer::TimedPacer(AppContext& context, LifetimeToken& gameLifetime, TableStepRunner run)
    : m_context(context), m_gameLifetime(gameLifetime), m_run(std::move(run)) {}

void TimedPacer::AfterPlayDelay() {
    if (m_playDelay) m_playDelay->StartTimer();
}

void TimedPacer::AfterFlight(const Animation& flight) {
    flight(GuardedByGame([this] { AfterPlayDelay(); }));
}

void TimedPacer::After(float seconds, TableStep step) {
    m_context.Schedule().Invoke(m_gameLifetime, TableStepName(step), seconds, [this, step] { m_run(step); });
}

void TimedPacer::AfterAnimation(const Animation& animation, TableStep step) {
    animation(GuardedByGame([this, step] { m_run(step); }));
}

void TimedPacer::SetPlayDelay(float seconds) {
    if (m_playDelay) m_playDelay->Setup(seconds, [this] { m_run(TableStep::NextPlayerPlay); });
}

void TimedPacer::InitPlayDelay(float seconds) {
    // An existing timer is kept with its current length; only a first call uses the seconds given.
    if (!m_playDelay)
        m_playDelay =
            GameActionTimer::SetupNew(m_context, seconds, [this] { m_run(TableStep::NextPlayerPlay); });
    m_playDelay->Reset();
}

TablePacer::Callback TimedPacer::GuardedByGame(Callback call) const {
    // The callback holds only a watch on the game, so an animation ending after that game is gone
    // does nothing.
    return [call = std::move(call), game = m_gameLifetime.Watch()] {
        if (!game.expired()) call();
    };
}

void AtOncePacer::RunSteps() {
    while (!m_steps.empty()) {
        const TableStep step = m_steps.front();
        // Removed before it runs, because the step may queue others or empty the queue through
        // Clear or Stop.
        m_steps.pop_front();
        m_run(step);
    }
}

}  // namespace zenarch
