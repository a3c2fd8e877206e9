/*
 * Writes a line to stderr behind a UTC time stamp and flushes it at once.
 */
#include "server/log.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace zenarch::server {

void LogLine(const std::string& text) {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // The remainder is the part of the second that strftime cannot print: 1234 ms leaves 234.
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S", &utc);
    std::fprintf(stderr, "%s.%03dZ %s\n", stamp, static_cast<int>(millis), text.c_str());
    std::fflush(stderr);
}

}  // namespace zenarch::server
