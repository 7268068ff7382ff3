#include "platform/random/Random.h"

#include <algorithm>
#include <random>

namespace dh {

namespace {

std::mt19937& Engine()
{
    static std::mt19937 engine(5489u);
    return engine;
}

} // namespace

void Random::InitState(uint32_t seed) { Engine().seed(seed); }

float Random::value()
{
    // 24 bits fill a float's mantissa exactly, so 1.0 is reachable and every step is even.
    constexpr uint32_t kMax = (1u << 24) - 1;
    return static_cast<float>(Engine()() >> 8) / static_cast<float>(kMax);
}

float Random::Range(float a, float b)
{
    // Rounding of a + (b - a) may step just outside the range; keep both ends exact.
    return std::clamp(a + (b - a) * value(), std::min(a, b), std::max(a, b));
}

int Random::Range(int a, int b)
{
    if (b <= a) return a;
    const uint64_t span = static_cast<uint64_t>(int64_t{b} - a);
    const uint64_t offset = (uint64_t{Engine()()} * span) >> 32;
    return static_cast<int>(int64_t{a} + static_cast<int64_t>(offset));
}

} // namespace dh
