/*
 * Works out the wait after a failed accept and whether a log line is due; Succeeded resets only
 * the wait.
 */
#include "server/accept_backoff.h"

#include <algorithm>

#include <fmt/format.h>

namespace zenarch::server {

AcceptBackoff::Step AcceptBackoff::Failed(double now, const std::string& cause) {
    // Failures in a row wait 0.1, 0.2, 0.4, 0.8, then 1.0 s, where doubling to 1.6 is capped.
    m_delay = m_delay == 0 ? kFirstDelay : std::min(kLongestDelay, 2 * m_delay);
    ++m_unreported;
    if (now - m_lastReport < kReportInterval) return Step{m_delay, std::nullopt};
    m_lastReport = now;
    std::string line = m_unreported == 1 ? fmt::format("accept failed: {}", cause)
                                         : fmt::format("accept failed {} times since the last report: {}",
                                                       m_unreported, cause);
    m_unreported = 0;
    return Step{m_delay, std::move(line)};
}

void AcceptBackoff::Succeeded() { m_delay = 0; }

}  // namespace zenarch::server
