#pragma once
#include <cstdint>
#include <random>

namespace dh::levelgen {

// Seeded random numbers that come out the same on every platform and library: the
// standard engines are portable, the standard distributions are not, so the mapping to
// ranges is done here.
class GenRandom {
public:
    explicit GenRandom(uint32_t seed) : engine(seed) {}

    // Uniform in [a, b).
    double Range(double a, double b) { return a + (b - a) * Unit(); }
    // Uniform whole number in [a, b].
    int Int(int a, int b) { return a + static_cast<int>(Unit() * (b - a + 1)); }
    bool Chance(double p) { return Unit() < p; }

private:
    double Unit() { return static_cast<double>(engine() >> 8) / static_cast<double>(1u << 24); }

    std::mt19937 engine;
};

} // namespace dh::levelgen
