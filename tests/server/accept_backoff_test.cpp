/*
 * Drives the backoff with made-up times, so ten seconds of failures pass without waiting. Each
 * failure yields a step with the delay before the next try and perhaps a log line, and a success
 * resets the delay.
 */
#include "server/accept_backoff.h"

#include <gtest/gtest.h>

namespace zenarch::server {
namespace {

constexpr const char* kCause = "Too many open files";

// A server out of descriptors for ten seconds: it retries as told, and logs at most once a
// second, each line counting the failures it stands for.
TEST(AcceptBackoff, AServerOutOfDescriptorsWaitsLongerAndLogsOnceASecondWithACount) {
    AcceptBackoff backoff;
    double now = 0;
    int tries = 0;
    int lines = 0;
    int reported = 0;
    while (now < 10.0) {
        const AcceptBackoff::Step step = backoff.Failed(now, kCause);
        ++tries;
        if (step.line) {
            ++lines;
            EXPECT_NE(step.line->find(kCause), std::string::npos) << *step.line;
            // A line without " times" stands for one failure. Otherwise the number after "accept
            // failed " is added, so "accept failed 7 times" adds 7.
            const auto count = step.line->find(" times");
            reported += count == std::string::npos
                            ? 1
                            : std::stoi(step.line->substr(std::string("accept failed ").size()));
        }
        EXPECT_GE(step.delaySeconds, AcceptBackoff::kFirstDelay);
        EXPECT_LE(step.delaySeconds, AcceptBackoff::kLongestDelay);
        // Time moves only by the delay asked for, as for a server that obeys it.
        now += step.delaySeconds;
    }
    // One line at time zero and one for each of ten seconds make 11.
    EXPECT_LE(lines, 11);
    EXPECT_LE(tries, 20) << "it should back off beyond its first wait";
    EXPECT_GE(reported, tries - 1) << "every failure but the latest is counted in a line";
}

TEST(AcceptBackoff, TheFirstFailureIsLoggedAtOnceAndASuccessStartsTheWaitsAfresh) {
    AcceptBackoff backoff;
    const auto first = backoff.Failed(0, kCause);
    ASSERT_TRUE(first.line.has_value());
    EXPECT_EQ(first.delaySeconds, AcceptBackoff::kFirstDelay);
    // Only 0.1 s after the first line, so this failure is held back from the log.
    const auto second = backoff.Failed(0.1, kCause);
    EXPECT_FALSE(second.line.has_value());
    EXPECT_GT(second.delaySeconds, first.delaySeconds);
    backoff.Succeeded();
    EXPECT_EQ(backoff.Failed(5, kCause).delaySeconds, AcceptBackoff::kFirstDelay);
}

}  // namespace
}  // namespace zenarch::server
