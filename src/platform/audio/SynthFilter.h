#pragma once
#include <algorithm>
#include <cmath>

namespace dh {

// A state-variable filter (trapezoidal form): stays stable while its cutoff sweeps,
// which the effect recipes do all the time.
class SynthFilter {
public:
    enum class Mode { None, LowPass, BandPass, HighPass };

    SynthFilter(Mode filterMode, float resonance) : mode(filterMode), k(1.0f / std::max(resonance, 0.1f)) {}

    void SetCutoff(float hz, float sampleRate)
    {
        const float g = std::tan(3.14159265f * std::clamp(hz, 10.0f, 0.45f * sampleRate) / sampleRate);
        a1 = 1.0f / (1.0f + g * (g + k));
        a2 = g * a1;
        a3 = g * a2;
    }

    float Process(float input)
    {
        if (mode == Mode::None) return input;
        const float v3 = input - ic2;
        const float v1 = a1 * ic1 + a2 * v3;
        const float v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2.0f * v1 - ic1;
        ic2 = 2.0f * v2 - ic2;
        switch (mode) {
        case Mode::LowPass: return v2;
        case Mode::BandPass: return v1 * k;  // unity gain at the centre
        case Mode::HighPass: return input - k * v1 - v2;
        case Mode::None: break;
        }
        return input;
    }

private:
    Mode mode;
    float k;
    float a1 = 0.0f, a2 = 0.0f, a3 = 0.0f;
    float ic1 = 0.0f, ic2 = 0.0f;
};

} // namespace dh
