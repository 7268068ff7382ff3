#pragma once
#include <cstdint>

namespace dh {

// Seeded xorshift noise: the same seed gives the same sound on every machine.
class SynthNoise {
public:
    explicit SynthNoise(uint32_t seed) : state(seed ? seed : 0x9E3779B9u) {}

    uint32_t NextBits()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    // Uniform in [-1, 1).
    float Next() { return static_cast<float>(NextBits() >> 8) * (2.0f / 16777216.0f) - 1.0f; }
    // Uniform in [low, high).
    float Range(float low, float high) { return low + (high - low) * (Next() * 0.5f + 0.5f); }

private:
    uint32_t state;
};

} // namespace dh
