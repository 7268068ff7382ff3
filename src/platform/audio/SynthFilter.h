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
        // Most layers hold their cutoff; tan is the dearest step here.
        if (hz == cutoff) return;
        cutoff = hz;
        const float g = std::tan(3.14159265f * std::clamp(hz, 10.0f, 0.45f * sampleRate) / sampleRate);
        a1 = 1.0f / (1.0f + g * (g + k));
        a2 = g * a1;
        a3 = g * a2;
    }

    void Process(float* samples, int count)
    {
        switch (mode) {
        case Mode::None: return;
        case Mode::LowPass: Run(samples, count, [](float, float, float low) { return low; }); return;
        case Mode::BandPass: Run(samples, count, [this](float, float band, float) { return band * k; }); return;  // unity at the centre
        case Mode::HighPass: Run(samples, count, [this](float in, float band, float low) { return in - k * band - low; }); return;
        }
    }

private:
    template <class Output> void Run(float* samples, int count, Output output)
    {
        // The state in locals: stores to samples could otherwise alias it.
        float s1 = ic1, s2 = ic2;
        for (int i = 0; i < count; ++i) {
            const float input = samples[i];
            const float v3 = input - s2;
            const float v1 = a1 * s1 + a2 * v3;
            const float v2 = s2 + a2 * s1 + a3 * v3;
            s1 = 2.0f * v1 - s1;
            s2 = 2.0f * v2 - s2;
            samples[i] = output(input, v1, v2);
        }
        ic1 = s1;
        ic2 = s2;
    }

    Mode mode;
    float k;
    float cutoff = -1.0f;
    float a1 = 0.0f, a2 = 0.0f, a3 = 0.0f;
    float ic1 = 0.0f, ic2 = 0.0f;
};

} // namespace dh
