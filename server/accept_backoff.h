#pragma once

#include <optional>
#include <string>

namespace zenarch::server {

// What the listener does when accepting fails (most often: the process has no descriptor
// left). It waits longer after each failure in a row, and reports the condition at most
// once a second with the number of failures, so that a server out of descriptors neither
// spins nor floods its log.
class AcceptBackoff {
public:
    struct Step {
        double delaySeconds;              // before the next try
        std::optional<std::string> line;  // to log, when one is due
    };

    // A failure at `now` (seconds) with its cause.
    Step Failed(double now, const std::string& cause);
    // An accept worked: the next failure starts the waits afresh (its report is still
    // held to once a second).
    void Succeeded();

    static constexpr double kFirstDelay = 0.1;
    static constexpr double kLongestDelay = 1.0;
    static constexpr double kReportInterval = 1.0;

private:
    double m_delay = 0;
    double m_lastReport = -1e9;
    int m_unreported = 0;
};

}  // namespace zenarch::server
