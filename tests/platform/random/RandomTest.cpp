/*
 * Checks the shared random generator for repeatable sequences and for the ends of its ranges.
 * Every test seeds it first, so results do not depend on which tests ran before.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/random/Random.h"

namespace dh {
namespace {

std::vector<float> Draws(uint32_t seed)
{
    Random::InitState(seed);
    std::vector<float> draws;
    for (int i = 0; i < 20; ++i) draws.push_back(Random::Range(-1.0f, 1.0f));
    return draws;
}

TEST(RandomTest, SameSeedSameSequence)
{
    EXPECT_EQ(Draws(42), Draws(42));
    EXPECT_NE(Draws(42), Draws(43));
}

TEST(RandomTest, IntRangeNeverDrawsItsUpperBound)
{
    Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(0, 3));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(Random::Range(5, 5), 5);
    // An empty or reversed range returns its first argument. The widest range spans more than an
    // int can hold, so nearly all of its 200 draws must differ.
    EXPECT_EQ(Random::Range(5, 2), 5);
    seen.clear();
    for (int i = 0; i < 200; ++i) seen.insert(Random::Range(-2147483647 - 1, 2147483647));
    EXPECT_GT(seen.size(), 190u);
}

TEST(RandomTest, FloatRangeStaysWithinBothEnds)
{
    Random::InitState(11);
    float low = 10.0f, high = 0.0f;
    for (int i = 0; i < 5000; ++i) {
        const float v = Random::Range(3.0f, 7.0f);
        low = std::min(low, v);
        high = std::max(high, v);
        ASSERT_GE(v, 3.0f);
        ASSERT_LE(v, 7.0f);
        const float u = Random::value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    // Each draw has a 1 in 400 chance of falling within 0.01 of a given end.
    EXPECT_LT(low, 3.01f);
    EXPECT_GT(high, 6.99f);
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

} // namespace
} // namespace dh
