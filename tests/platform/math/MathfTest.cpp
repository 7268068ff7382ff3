#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

#include "platform/math/Mathf.h"

namespace dh {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// Axes, diagonals, signed zeros and infinities: the C library is exact on these, so must we be.
TEST(MathfAtan2, MatchesTheLibraryOnExactCases)
{
    const float cases[][2] = {
        {0.0f, 1.0f},  {-0.0f, 1.0f}, {0.0f, -1.0f}, {-0.0f, -1.0f}, {0.0f, 0.0f},   {-0.0f, 0.0f},
        {0.0f, -0.0f}, {-0.0f, -0.0f}, {1.0f, 0.0f},  {-1.0f, 0.0f},  {1.0f, -0.0f},  {2.0f, 2.0f},
        {-3.0f, -3.0f}, {5.0f, -5.0f}, {kInf, 1.0f},  {1.0f, kInf},   {1.0f, -kInf},  {-1.0f, -kInf},
        {kInf, kInf},  {-kInf, -kInf}, {kInf, -kInf}, {1e-40f, 1.0f}, {1.0f, 1e-40f}, {3e38f, 1e-38f},
    };
    for (const auto& c : cases) {
        const float want = std::atan2(c[0], c[1]);
        const float got = Mathf::Atan2(c[0], c[1]);
        EXPECT_EQ(std::bit_cast<uint32_t>(got), std::bit_cast<uint32_t>(want))
            << "atan2(" << c[0] << ", " << c[1] << ") = " << got << ", want " << want;
    }
    EXPECT_TRUE(std::isnan(Mathf::Atan2(std::nanf(""), 1.0f)));
    EXPECT_TRUE(std::isnan(Mathf::Atan2(1.0f, std::nanf(""))));
}

// Across all four quadrants and many magnitudes, within one unit in the last place of the
// exact angle (taken from the double-precision library).
TEST(MathfAtan2, IsAccurateEverywhere)
{
    int checked = 0;
    for (uint32_t yb = 0x00800000u; yb < 0x7f000000u; yb += 0x00fe0021u) {
        for (uint32_t xb = 0x00800000u; xb < 0x7f000000u; xb += 0x0007f013u) {
            for (float sy : {1.0f, -1.0f}) {
                for (float sx : {1.0f, -1.0f}) {
                    const float y = sy * std::bit_cast<float>(yb);
                    const float x = sx * std::bit_cast<float>(xb);
                    const float exact = static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
                    const float got = Mathf::Atan2(y, x);
                    ASSERT_LE(std::fabs(got - exact), std::fabs(std::nextafter(exact, 4.0f) - exact))
                        << "atan2(" << y << ", " << x << ")";
                    ++checked;
                }
            }
        }
    }
    EXPECT_GT(checked, 100000);
}

// The whole point: these bits are the same on x86-64 and ARM64 (scripts/test-arm64 runs this
// there). A change here is a change of every recorded run that turns a ragdoll.
TEST(MathfAtan2, GivesTheRecordedBitsOnEveryProcessor)
{
    uint64_t hash = 1469598103934665603ull;
    for (int i = 0; i < 200000; ++i) {
        // Inputs from plain arithmetic only, so nothing but Atan2 can differ.
        const float y = static_cast<float>(i % 2001 - 1000) * 0.37f + static_cast<float>(i) * 1e-5f;
        const float x = static_cast<float>(i * 7 % 1999 - 999) * 0.53f - static_cast<float>(i) * 3e-6f;
        hash = (hash ^ std::bit_cast<uint32_t>(Mathf::Atan2(y, x))) * 1099511628211ull;
    }
    EXPECT_EQ(hash, 0x315af00ac6694fabull);
}

} // namespace
} // namespace dh
