/*
 * Hands a banner's callback to the scheduler instead of calling it inside ShowStatus, so the
 * caller's own step finishes first.
 */
#include "game/headless_table_display.h"

#include "platform/scheduler.h"

namespace zenarch {

void HeadlessTableDisplay::ShowStatus(const std::string& text, StatusDuration, Callback onHidden) {
    m_lastStatus = text;
    if (onHidden) Later(std::move(onHidden));
}

void HeadlessTableDisplay::Later(Callback call) {
    if (call) m_scheduler.Invoke(m_lifetime, "HeadlessDisplay", 0.0, std::move(call));
}

}  // namespace zenarch
