// The random source: bounds, and the same seed giving the same run.
#include <gtest/gtest.h>

#include <set>

#include "platform/core/Random.h"

using mw::Random;

namespace {

// Each test draws from a Random built with a fixed seed, so a failure repeats on every run. The
// int form of range leaves out its upper bound while the float form allows it, which is why one
// test asserts "less than" and the other "less or equal".
TEST(Random, IntegersExcludeTheMaximumAndReachEveryOtherValue) {
    Random r(42);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = r.range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
}

TEST(Random, FloatsStayWithinBothEnds) {
    Random r(7);
    float lo = 10, hi = -10;
    for (int i = 0; i < 20000; ++i) {
        const float v = r.range(-1.0f, 1.0f);
        ASSERT_GE(v, -1.0f);
        ASSERT_LE(v, 1.0f);
        lo = std::min(lo, v), hi = std::max(hi, v);
    }
    EXPECT_LT(lo, -0.99f);
    EXPECT_GT(hi, 0.99f);
}

TEST(Random, EmptyRangesGiveTheMinimum) {
    Random r(1);
    EXPECT_EQ(r.range(4, 4), 4);
    // A reversed range counts as empty too: the result is the first argument, 5, though it lies
    // above 2.
    EXPECT_EQ(r.range(5, 2), 5);
    EXPECT_EQ(r.range(3.5f, 3.5f), 3.5f);
}

TEST(Random, SameSeedSameSequence) {
    Random a(99), b(99), c(100);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const int x = a.range(0, 1000);
        EXPECT_EQ(x, b.range(0, 1000));
        differs |= x != c.range(0, 1000);
    }
    EXPECT_TRUE(differs);
}

} // namespace
