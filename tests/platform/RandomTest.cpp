/*
 * Checks the random source through its static calls, which share one state: a draw depends on the
 * seed and on every draw before it, so each test that draws seeds first.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/core/Random.h"

using eng::Random;

namespace {

// Reseeds on every call, so two calls with equal arguments must return equal lists.
std::vector<float> Draws(uint32_t seed, int count) {
    Random::Seed(seed);
    std::vector<float> out;
    for (int i = 0; i < count; ++i) out.push_back(Random::Range(0.0f, 1.0f));
    return out;
}

TEST(RandomTest, SameSeedGivesTheSameSequence) {
    EXPECT_EQ(Draws(42, 100), Draws(42, 100));
    EXPECT_NE(Draws(42, 100), Draws(43, 100));
}

TEST(RandomTest, IntegerRangeCoversItsLowerEndAndExcludesItsUpperEnd) {
    Random::Seed(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(-2, 3));
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    // An empty or reversed range yields its first argument.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 1), 5);
}

TEST(RandomTest, FloatRangeStaysWithinBothEnds) {
    Random::Seed(11);
    for (int i = 0; i < 10000; ++i) {
        const float v = Random::Range(0.1f, 0.3f);
        ASSERT_GE(v, 0.1f);
        ASSERT_LE(v, 0.3f);
    }
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

// Both ends are reachable: all bits clear gives exactly 0, all set exactly 1.
TEST(RandomTest, TheGeneratorsExtremeOutputsMapOntoBothEnds) {
    EXPECT_EQ(Random::UnitFromBits(0u), 0.0f);
    EXPECT_EQ(Random::UnitFromBits(0xFFFFFFFFu), 1.0f);
    EXPECT_FLOAT_EQ(Random::UnitFromBits(0x80000000u), 0.5f);
}

}  // namespace
