/*
 * Checks the ranges, edge cases and repeatability of RandomSource's draws. Range includes its low
 * bound and excludes its high one, for integers and floats alike, and the seeds are fixed, so a
 * failure repeats on the next run.
 */
#include "platform/random_source.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <set>

namespace zenarch {
namespace {

struct IntRange {
    int low;
    int high;
    bool bothSignsLikely = false;  // a fair share of the range on each side of zero
};

class IntegerRange : public ::testing::TestWithParam<IntRange> {};

TEST_P(IntegerRange, DrawsStayInsideTheRange) {
    const auto [low, high, bothSignsLikely] = GetParam();
    RandomSource random(99);
    bool sawNegative = false, sawNonNegative = false;
    for (int i = 0; i < 20000; ++i) {
        const int value = random.Range(low, high);
        ASSERT_GE(value, low);
        ASSERT_LT(value, high);
        (value < 0 ? sawNegative : sawNonNegative) = true;
    }
    // The sign check applies only to cases marked for it; {-1, 1 << 30} is not, because its single
    // negative value would hardly ever come up.
    EXPECT_TRUE(!bothSignsLikely || (sawNegative && sawNonNegative));
}

// INT_MIN to INT_MAX spans 4294967295 values, more than an int can hold, so the width must be
// computed in a wider or unsigned type. Ranges such as {-100, -99} hold one value.
INSTANTIATE_TEST_SUITE_P(RandomSource, IntegerRange,
                         ::testing::Values(IntRange{0, 1}, IntRange{0, 2}, IntRange{0, 52},
                                           IntRange{-5, 5, true}, IntRange{-100, -99},
                                           IntRange{INT_MIN, INT_MAX, true}, IntRange{INT_MIN, 0},
                                           IntRange{0, INT_MAX}, IntRange{INT_MIN, INT_MIN + 1},
                                           IntRange{INT_MAX - 1, INT_MAX}, IntRange{-1, 1 << 30}));

TEST(RandomSource, EmptyRangeReturnsLow) {
    RandomSource random(1);
    EXPECT_EQ(random.Range(3, 3), 3);
    EXPECT_EQ(random.Range(5, 2), 5);
    EXPECT_EQ(random.Range(INT_MAX, INT_MIN), INT_MAX);
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
    EXPECT_EQ(random.Range(1.0f, -1.0f), 1.0f);
    // An infinite width cannot be scaled, so low comes back, as it does for an empty range or a
    // NaN bound.
    EXPECT_EQ(random.Range(-INFINITY, INFINITY), -INFINITY);
    EXPECT_TRUE(std::isnan(random.Range(NAN, 1.0f)));
}

TEST(RandomSource, EveryValueOfASmallRangeComesUp) {
    RandomSource random(5);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) seen.insert(random.Range(0, 7));
    EXPECT_EQ(seen.size(), 7u);
}

TEST(RandomSource, FloatDrawsStayInsideTheRange) {
    RandomSource random(3);
    // Between 1 and the next float only 1 itself is allowed, which catches rounding up to high.
    // For -FLT_MAX to FLT_MAX, high - low overflows to infinity.
    const std::vector<std::pair<float, float>> ranges = {
        {0.0f, 1.0f}, {-1.0f, 1.0f}, {1.0f, std::nextafter(1.0f, 2.0f)}, {-FLT_MAX, FLT_MAX}, {1e30f, 3e38f}};
    for (const auto& [low, high] : ranges) {
        bool sawUpperHalf = false;
        for (int i = 0; i < 5000; ++i) {
            const float value = random.Range(low, high);
            ASSERT_GE(value, low);
            ASSERT_LT(value, high);
            // Halving before adding keeps the midpoint finite for the largest bounds.
            sawUpperHalf = sawUpperHalf || value > low / 2 + high / 2;
        }
        // The one-value range is left out, since it has no upper half to reach.
        if (high - low > 1e-3f) {
            EXPECT_TRUE(sawUpperHalf) << low << " " << high;
        }
    }
}

TEST(RandomSource, SameSeedSameSequence) {
    RandomSource a(2026), b(2026), other(2027);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        const int drawn = a.Range(0, 52);
        ASSERT_EQ(drawn, b.Range(0, 52));
        ASSERT_EQ(a.Range(0.0f, 1.0f), b.Range(0.0f, 1.0f));
        differs = differs || drawn != other.Range(0, 52);
        // The result is dropped; the draw keeps this source in step with the other two.
        other.Range(0.0f, 1.0f);
    }
    EXPECT_TRUE(differs);
    a.Seed(2026);
    RandomSource fresh(2026);
    // Reseeding must discard all state left by the earlier draws.
    EXPECT_EQ(a.Next(), fresh.Next());
    EXPECT_EQ(a.SeedUsed(), 2026u);
}

// A seed must replay the same game on every build: these draws may never change. They were
// checked against an independent implementation of splitmix64 and xoshiro256**.
TEST(RandomSource, SeededDrawsAreStableAcrossBuilds) {
    RandomSource random(42);
    std::vector<int> draws;
    for (int i = 0; i < 10; ++i) draws.push_back(random.Range(0, 52));
    EXPECT_EQ(draws, (std::vector<int>{2, 6, 17, 13, 28, 32, 30, 39, 10, 37}));
}

}  // namespace
}  // namespace zenarch
