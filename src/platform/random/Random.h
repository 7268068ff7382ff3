#pragma once
#include <cstdint>

namespace dh {

// The game's one uniform random source. Seeded once at start (--seed) so a headless run
// replays exactly; the draws do not depend on the standard library's distributions.
class Random {
public:
    static void InitState(uint32_t seed);
    // A float in [0, 1], both ends included.
    static float value();
    // A float in [a, b], both ends included.
    static float Range(float a, float b);
    // An int in [a, b): b itself is never drawn; a when b <= a.
    static int Range(int a, int b);
};

} // namespace dh
