#include "runtime/RandomSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <map>
#include <numeric>
#include <set>
#include <vector>

namespace {

// Seeds whose first output has the top 24 bits all ones / all zeros, found by exhaustive search;
// they reach the ends of the float mappings without millions of draws.
constexpr uint32_t kSeedTopBitsAllOnes = 72881006u;
constexpr uint32_t kSeedTopBitsAllZeros = 7926344u;

TEST(RandomSourceTest, SeededSequenceIsPinned) {
    // The generator's published test vector (seed 42 on stream 54): any change of generator,
    // seeding or stream breaks every saved replay, so it must show up here.
    rt::RandomSource random(42u);
    const std::array<uint32_t, 6> expected{0xa15c02b7u, 0x7b47f409u, 0xba1d3330u,
                                           0x83d2f293u, 0xbfa4784bu, 0xcbed606eu};
    for (uint32_t value : expected) EXPECT_EQ(random.NextUInt(), value);

    // The mappings are pinned too, worked out by hand from the same outputs.
    random.InitState(42u);
    for (int value : {63, 48, 72, 51}) EXPECT_EQ(random.Range(0, 100), value);
    random.InitState(42u);
    for (float steps : {10574850.0f, 8079348.0f, 12197171.0f, 8639218.0f}) {
        EXPECT_EQ(random.Value(), steps / 16777215.0f);
    }
}

TEST(RandomSourceTest, InitStateRestartsTheSequenceAndSeedsDiffer) {
    rt::RandomSource random(7u);
    std::vector<uint32_t> first;
    for (int i = 0; i < 8; ++i) first.push_back(random.NextUInt());
    random.InitState(7u);
    for (uint32_t value : first) EXPECT_EQ(random.NextUInt(), value);

    // Neighbouring seeds, the usual choice of callers, must not give related sequences.
    std::set<std::vector<uint32_t>> sequences;
    for (uint32_t seed : {0u, 1u, 2u, 3u, 0x80000000u, 0xFFFFFFFFu}) {
        rt::RandomSource other(seed);
        std::vector<uint32_t> values;
        for (int i = 0; i < 4; ++i) values.push_back(other.NextUInt());
        sequences.insert(values);
    }
    EXPECT_EQ(sequences.size(), 6u);
}

TEST(RandomSourceTest, UnseededSourceProducesValues) {
    rt::RandomSource random;
    int value = random.Range(-3, 3);
    EXPECT_GE(value, -3);
    EXPECT_LT(value, 3);
}

TEST(RandomSourceTest, IntRangeStaysInBoundsAndCoversSmallRanges) {
    struct Case {
        int min;
        int max;
    };
    const Case cases[] = {
        {0, 10},
        {-5, 5},
        {-3, -1},
        {7, 8},                       // single value
        {INT_MIN, INT_MIN + 4},       // bottom edge of int
        {INT_MAX - 4, INT_MAX},       // top edge of int
        {-1, INT_MAX},                // width 2^31, above INT_MAX
        {INT_MIN, INT_MAX},           // widest possible
    };
    rt::RandomSource random(1234u);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Range(" << c.min << ", " << c.max << ")");
        const int64_t width = static_cast<int64_t>(c.max) - c.min;
        std::set<int> seen;
        bool sawBelowMid = false;
        bool sawAboveMid = false;
        for (int i = 0; i < 2000; ++i) {
            int value = random.Range(c.min, c.max);
            ASSERT_GE(value, c.min);
            ASSERT_LT(value, c.max);
            if (width <= 16) seen.insert(value);
            (static_cast<int64_t>(value) - c.min < width / 2 ? sawBelowMid : sawAboveMid) = true;
        }
        if (width <= 16) {
            EXPECT_EQ(static_cast<int64_t>(seen.size()), width);
        } else {
            EXPECT_TRUE(sawBelowMid && sawAboveMid);
        }
    }
}

TEST(RandomSourceTest, EmptyOrInvertedIntRangeReturnsMin) {
    struct Case {
        int min;
        int max;
    };
    const Case cases[] = {{5, 5}, {5, 2}, {0, -1}, {INT_MAX, INT_MIN}, {INT_MIN, INT_MIN}};
    rt::RandomSource random(99u);
    for (const Case& c : cases) {
        EXPECT_EQ(random.Range(c.min, c.max), c.min) << c.min << ", " << c.max;
    }
}

TEST(RandomSourceTest, IntRangeIsUnbiasedForWidthsNearTheGeneratorsRange) {
    // Width 3 * 2^30: without rejecting draws, every value divisible by 3 would be twice as
    // likely as the others (half of all results instead of a third).
    rt::RandomSource random(2024u);
    std::array<int, 3> byResidue{};
    const int draws = 3000;
    for (int i = 0; i < draws; ++i) {
        int value = random.Range(INT_MIN, 1 << 30);
        ++byResidue[static_cast<size_t>((static_cast<int64_t>(value) - INT_MIN) % 3)];
    }
    for (int count : byResidue) {
        EXPECT_NEAR(count, draws / 3, 150);
    }
}

TEST(RandomSourceTest, FloatEndsAreReachedExactly) {
    struct Case {
        float min;
        float max;
    };
    // Ends whose difference does not round back exactly, an inverted pair and the extremes.
    const Case cases[] = {{0.0f, 1.0f}, {0.1f, 0.3f}, {-1e-30f, 1e30f}, {5.0f, -5.0f},
                          {-FLT_MAX, FLT_MAX}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << " .. " << c.max);
        rt::RandomSource top(kSeedTopBitsAllOnes);
        EXPECT_EQ(top.Range(c.min, c.max), c.max);
        rt::RandomSource bottom(kSeedTopBitsAllZeros);
        EXPECT_EQ(bottom.Range(c.min, c.max), c.min);
    }
    rt::RandomSource top(kSeedTopBitsAllOnes);
    EXPECT_EQ(top.Value(), 1.0f);
    rt::RandomSource bottom(kSeedTopBitsAllZeros);
    EXPECT_EQ(bottom.Value(), 0.0f);
}

TEST(RandomSourceTest, FloatRangeStaysWithinBounds) {
    struct Case {
        float min;
        float max;
    };
    const Case cases[] = {{0.0f, 1.0f}, {-2.5f, 7.0f}, {3.0f, 3.0f}, {5.0f, -5.0f},
                          {-FLT_MAX, FLT_MAX}, {1e-38f, 2e-38f}};
    rt::RandomSource random(555u);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << " .. " << c.max);
        const float lo = std::min(c.min, c.max);
        const float hi = std::max(c.min, c.max);
        float smallest = hi;
        float largest = lo;
        for (int i = 0; i < 5000; ++i) {
            float value = random.Range(c.min, c.max);
            ASSERT_TRUE(std::isfinite(value));
            ASSERT_GE(value, lo);
            ASSERT_LE(value, hi);
            smallest = std::min(smallest, value);
            largest = std::max(largest, value);
        }
        // Spread over the whole interval, not bunched at one end.
        const double margin = (static_cast<double>(hi) - lo) * 0.01;
        EXPECT_LE(smallest, lo + margin);
        EXPECT_GE(largest, hi - margin);
    }
    for (int i = 0; i < 5000; ++i) {
        float value = random.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
    }
}

TEST(RandomSourceTest, ShuffleIsADeterministicPermutation) {
    std::vector<int> original(20);
    std::iota(original.begin(), original.end(), 0);

    rt::RandomSource a(31u);
    rt::RandomSource b(31u);
    std::vector<int> first = original;
    std::vector<int> second = original;
    a.Shuffle(first.begin(), first.end());
    b.Shuffle(second.begin(), second.end());
    EXPECT_EQ(first, second);
    EXPECT_NE(first, original);
    EXPECT_TRUE(std::is_permutation(first.begin(), first.end(), original.begin()));

    std::vector<int> none;
    a.Shuffle(none.begin(), none.end());
    EXPECT_TRUE(none.empty());
    std::array<int, 1> one{42};
    a.Shuffle(one.begin(), one.end());
    EXPECT_EQ(one[0], 42);
}

TEST(RandomSourceTest, ShuffleReachesEveryOrderEvenly) {
    // An off-by-one in the swap range yields only some orders (cyclic ones, or none moved).
    rt::RandomSource random(8u);
    std::map<std::array<int, 3>, int> counts;
    const int shuffles = 6000;
    for (int i = 0; i < shuffles; ++i) {
        std::array<int, 3> order{0, 1, 2};
        random.Shuffle(order.begin(), order.end());
        ++counts[order];
    }
    ASSERT_EQ(counts.size(), 6u);
    for (const auto& [order, count] : counts) EXPECT_NEAR(count, shuffles / 6, 150);
}

}  // namespace
