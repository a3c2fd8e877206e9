#include "server/output_queue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace zenarch::server {
namespace {

constexpr std::size_t kLimit = 256 * 1024;

// A reader that takes a share of what is pending after every burst, never all of it.
struct SlowReader {
    std::size_t burst;
    double share;  // of what is pending, taken after each burst
    int bursts;
};

class OutputQueueSlowReader : public ::testing::TestWithParam<SlowReader> {};

TEST_P(OutputQueueSlowReader, HoldsNoMoreThanTheLimitAndFollowsWhatIsQueued) {
    const SlowReader r = GetParam();
    OutputQueue queue(kLimit);
    const std::vector<std::uint8_t> burst(r.burst, 0x5A);
    std::size_t refused = 0;
    for (int i = 0; i < r.bursts; ++i) {
        if (!queue.Append(burst)) ++refused;
        queue.Consume(static_cast<std::size_t>(static_cast<double>(queue.PendingBytes()) * r.share));
        ASSERT_LE(queue.HeldBytes(), kLimit) << "after burst " << i;
        // What is held follows what is queued: at most twice it, plus a small floor.
        ASSERT_LE(queue.HeldBytes(), 2 * queue.PendingBytes() + 128 * 1024) << "after burst " << i;
    }
    EXPECT_LT(refused, static_cast<std::size_t>(r.bursts));
}

INSTANTIATE_TEST_SUITE_P(Readers, OutputQueueSlowReader,
                         ::testing::Values(SlowReader{4096, 0.9, 2000},      // keeps up, never drains
                                           SlowReader{30000, 0.5, 500},      // half of each burst
                                           SlowReader{100000, 0.2, 200},     // falls behind to the limit
                                           SlowReader{1000, 0.999, 5000}));  // a few bytes behind

TEST(OutputQueue, RefusesWhatWouldPassTheLimitAndKeepsWhatItHolds) {
    OutputQueue queue(1000);
    const std::vector<std::uint8_t> part(600, 1);
    ASSERT_TRUE(queue.Append(part));
    EXPECT_FALSE(queue.Append(part));
    EXPECT_EQ(queue.PendingBytes(), 600u);
    queue.Consume(500);
    EXPECT_TRUE(queue.Append(part));  // 100 left plus 600 fit
    EXPECT_EQ(queue.PendingBytes(), 700u);
}

TEST(OutputQueue, SendsTheBytesInTheOrderQueued) {
    OutputQueue queue(64);
    std::vector<std::uint8_t> sent;
    for (std::uint8_t i = 0; i < 200; ++i) {
        const std::uint8_t bytes[3] = {i, static_cast<std::uint8_t>(i + 1), static_cast<std::uint8_t>(i + 2)};
        ASSERT_TRUE(queue.Append(bytes));
        const auto pending = queue.Pending();
        const std::size_t n = std::min<std::size_t>(pending.size(), i % 5 + 1);
        sent.insert(sent.end(), pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(n));
        queue.Consume(n);
    }
    const auto rest = queue.Pending();
    sent.insert(sent.end(), rest.begin(), rest.end());
    ASSERT_EQ(sent.size(), 600u);
    for (std::size_t i = 0; i < 200; ++i)
        for (std::size_t k = 0; k < 3; ++k) ASSERT_EQ(sent[3 * i + k], static_cast<std::uint8_t>(i + k));
}

}  // namespace
}  // namespace zenarch::server
