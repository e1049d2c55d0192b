/*
 * Compares recorded calls, as text, against the layout of a spark burst: a head, two calls per
 * spark, then a tail. ExpectSparkBurstFrame checks the total first, then the slices worked by hand
 * through CallsAt, and leaves the position, graph and ranges of the sparks to ExpectFreshSparks.
 */
#include "support/burst_checks.h"

#include <gtest/gtest.h>

#include "support/enemy_skill_rig.h"

void ExpectDrawGroups(const std::vector<int>& bounds, size_t first, size_t count, const std::vector<int>& group) {
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_LE(first + count * group.size(), bounds.size());
    for (size_t k = 0; k < count; ++k) {
        const size_t at = first + k * group.size();
        EXPECT_EQ(std::vector<int>(bounds.begin() + at, bounds.begin() + at + group.size()), group) << "group " << k;
    }
}

std::vector<std::string> CallsAt(const std::vector<std::string>& calls, size_t from, size_t n) {
    if (from >= calls.size()) return {};
    const size_t end = std::min(calls.size(), from + n);
    return std::vector<std::string>(calls.begin() + from, calls.begin() + end);
}

void ExpectFreshSparks(const std::vector<std::string>& calls, size_t start, size_t count, int x, int y,
                       const std::string& g) {
    ASSERT_LE(start + 2 * count, calls.size());
    // Ending in "0." makes the prefix accept only scales below 1 with a fraction.
    const std::string at = "DrawGraphRotated(" + Num(x) + ", " + Num(y) + ", 0.";
    const std::string tail = ", 0, " + g + ", 1, 0)";
    for (size_t k = 0; k < count; ++k) {
        const std::string& blend = calls[start + 2 * k];
        const std::string& draw = calls[start + 2 * k + 1];
        EXPECT_EQ(blend.rfind("SetBlendMode(2, 4", 0), 0u) << "spark " << k << ": " << blend;
        // The bounds are 500 - 35 and 500 - 15, compared as text, which orders like numbers while
        // both have three digits.
        EXPECT_GE(blend, Add(465)) << "spark " << k;
        EXPECT_LE(blend, Add(485)) << "spark " << k;
        EXPECT_EQ(draw.rfind(at, 0), 0u) << "spark " << k << ": " << draw;
        EXPECT_TRUE(draw.size() > tail.size() && draw.compare(draw.size() - tail.size(), tail.size(), tail) == 0)
            << "spark " << k << ": " << draw;
    }
}

void ExpectSparkBurstFrame(const std::vector<std::string>& calls, const SparkBurstFrame& want) {
    const size_t n = want.head.size();
    ASSERT_EQ(calls.size(), n + 2 * want.count + want.tail.size());
    EXPECT_EQ(CallsAt(calls, 0, n), want.head);
    // Takes four calls, so count must be at least 2.
    EXPECT_EQ(CallsAt(calls, n, 4), want.firstTwo);
    EXPECT_EQ(CallsAt(calls, n + 2 * want.count - 2, 2), want.last);
    EXPECT_EQ(CallsAt(calls, n + 2 * want.count, want.tail.size()), want.tail);
    ExpectFreshSparks(calls, n, want.count, want.x, want.y, want.g);
}
