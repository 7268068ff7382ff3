#include "platform/audio/SoundBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/audio/SynthNoise.h"

namespace dh {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr int kSineTableSize = 4096;
constexpr int kFilterUpdateFrames = 16;

const std::array<float, kSineTableSize + 1>& SineTable()
{
    static const auto table = [] {
        std::array<float, kSineTableSize + 1> values{};
        for (int i = 0; i <= kSineTableSize; ++i) values[i] = static_cast<float>(std::sin(kTwoPi * i / kSineTableSize));
        return values;
    }();
    return table;
}

// The fractional part, without a libm call on the hot path.
inline double Wrap(double phase)
{
    const double wrapped = phase - static_cast<double>(static_cast<int64_t>(phase));
    return wrapped < 0.0 ? wrapped + 1.0 : wrapped;
}

// phase in cycles, any sign
inline float FastSine(double phase)
{
    const double scaled = Wrap(phase) * kSineTableSize;
    const int index = static_cast<int>(scaled);
    const float fraction = static_cast<float>(scaled - index);
    const auto& table = SineTable();
    return table[index] + (table[index + 1] - table[index]) * fraction;
}

// Band-limited step correction for saw and square edges.
inline float PolyBlep(double t, double dt)
{
    if (t < dt) {
        t /= dt;
        return static_cast<float>(t + t - t * t - 1.0);
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return static_cast<float>(t * t + t + t + 1.0);
    }
    return 0.0f;
}

// Glides from start towards end with time constant tau: one multiply per frame.
class Glide {
public:
    Glide(float start, float end, float tau)
        : target(end > 0.0f ? end : start), offset(end > 0.0f ? start - end : 0.0f),
          factor(end > 0.0f ? std::exp(-1.0f / (std::max(tau, 1e-4f) * SoundBuilder::kRate)) : 1.0f)
    {
    }
    float Next()
    {
        const float value = target + offset;
        offset *= factor;
        return value;
    }

private:
    float target;
    float offset;
    float factor;
};

float Envelope(const SynthLayer& layer, float t, float decayFactor)
{
    float level = t < layer.attack ? t / layer.attack : layer.sustain + (1.0f - layer.sustain) * decayFactor;
    const float untilEnd = layer.length - t;
    if (untilEnd < layer.release) level *= std::max(untilEnd, 0.0f) / layer.release;
    return level;
}

// A rational tanh: close enough for saturation and many times cheaper.
float SoftClip(float x)
{
    x = std::clamp(x, -3.0f, 3.0f);
    const float squared = x * x;
    return x * (27.0f + squared) / (27.0f + 9.0f * squared);
}

class Saturation {
public:
    explicit Saturation(float drive) : amount(1.0f + std::max(drive, 0.0f)), normal(1.0f / SoftClip(amount)), active(drive > 0.0f) {}
    float operator()(float x) const { return active ? SoftClip(x * amount) * normal : x; }

private:
    float amount;
    float normal;
    bool active;
};

} // namespace

SoundBuilder::SoundBuilder(float seconds, uint32_t seedValue) : SoundBuilder(seconds, seedValue, false) {}

SoundBuilder SoundBuilder::Loop(float seconds, uint32_t seedValue) { return SoundBuilder(seconds, seedValue, true); }

SoundBuilder::SoundBuilder(float seconds, uint32_t seedValue, bool periodic)
    : frames(std::max(1, static_cast<int>(std::lround(seconds * kRate)))), periodFrames(periodic ? frames : 0),
      // Long enough for the filters to settle; the kept period starts after it.
      prerollFrames(periodic ? std::min(frames, static_cast<int>(0.25f * kRate)) : 0),
      seed(seedValue)
{
    const int rendered = prerollFrames + frames;
    buffer.assign(static_cast<size_t>(rendered) * 2, 0.0f);
    if (periodic) {
        SynthNoise noise(seed ^ 0xA5A5A5A5u);
        periodicNoise.resize(static_cast<size_t>(frames));
        for (float& value : periodicNoise) value = noise.Next();
    }
}

float SoundBuilder::QuantisedToPeriod(float hz) const
{
    if (periodFrames == 0 || hz == 0.0f) return hz;
    const float period = static_cast<float>(periodFrames) / kRate;
    return std::max(1.0f, std::round(hz * period)) / period;
}

inline float SoundBuilder::Oscillate(const SynthLayer& layer, double phase, double increment, SynthNoise& noise, int frame) const
{
    using Wave = SynthLayer::Wave;
    const double t = Wrap(phase);
    switch (layer.wave) {
    case Wave::Sine: return FastSine(t);
    case Wave::Triangle: return static_cast<float>(4.0 * std::fabs(t - 0.5) - 1.0);
    case Wave::Saw: return static_cast<float>(2.0 * t - 1.0) - PolyBlep(t, increment);
    case Wave::Square: {
        const double shifted = Wrap(t + 1.0 - layer.width);
        return (t < layer.width ? 1.0f : -1.0f) + PolyBlep(t, increment) - PolyBlep(shifted, increment);
    }
    case Wave::Noise:
        if (periodFrames > 0) return periodicNoise[static_cast<size_t>((frame + layerCount * 7919) % periodFrames)];
        return noise.Next();
    }
    return 0.0f;
}

void SoundBuilder::Add(const SynthLayer& source)
{
    SynthLayer layer = source;
    const bool periodic = periodFrames > 0;
    int start = static_cast<int>(std::lround(layer.at * kRate));
    int count = static_cast<int>(std::lround(layer.length * kRate));
    if (periodic) {
        // A loop layer runs the whole time at pitches that repeat exactly once per period.
        start = 0;
        count = prerollFrames + periodFrames;
        layer.length = static_cast<float>(count) / kRate + 1.0f;
        layer.attack = 0.0f;
        layer.decay = 0.0f;
        layer.freqEnd = 0.0f;
        layer.cutoffEnd = 0.0f;
        layer.freq = QuantisedToPeriod(layer.freq);
        layer.vibratoHz = QuantisedToPeriod(layer.vibratoHz);
        layer.tremoloHz = QuantisedToPeriod(layer.tremoloHz);
    }
    const int available = static_cast<int>(buffer.size() / 2);
    count = std::min(count, available - start);
    if (count <= 0) return;

    SynthNoise noise(seed * 2654435761u + static_cast<uint32_t>(layerCount) * 40503u + 1u);
    SynthFilter filter(layer.filter, layer.resonance);
    Glide pitch(layer.freq, layer.freqEnd, layer.freqTau);
    Glide cutoff(layer.cutoff, layer.cutoffEnd, layer.cutoffTau);
    const float decayStep = layer.decay > 0.0f ? std::exp(-1.0f / (layer.decay * kRate)) : 1.0f;
    float decayFactor = 1.0f;
    const float left = layer.gain * std::min(1.0f, 1.0f - layer.pan);
    const float right = layer.gain * std::min(1.0f, 1.0f + layer.pan);
    stereo = stereo || layer.pan != 0.0f;
    const float vibratoDepth = layer.vibratoCents / 1200.0f;
    const Saturation saturate(layer.drive);
    double phase = 0.0;

    for (int n = 0; n < count; ++n) {
        const float t = static_cast<float>(n) / kRate;
        float hz = pitch.Next();
        double wobble = 0.0;
        if (vibratoDepth != 0.0f && periodic) {
            // Phase wobble instead of a frequency wobble keeps whole cycles per period.
            wobble = hz * vibratoDepth * 0.6931 / (kTwoPi * layer.vibratoHz) * FastSine(layer.vibratoHz * t);
        } else if (vibratoDepth != 0.0f) {
            hz *= 1.0f + 0.6931f * vibratoDepth * FastSine(layer.vibratoHz * t);  // 2^x for small x
        }
        const double increment = static_cast<double>(hz) / kRate;
        float value = Oscillate(layer, phase + wobble, increment, noise, n);
        phase += increment;
        if (phase >= 1.0) phase -= 1.0;
        const float cutoffHz = cutoff.Next();
        if (n % kFilterUpdateFrames == 0) filter.SetCutoff(cutoffHz, kRate);
        value = saturate(filter.Process(value));
        if (layer.attack <= 0.0f || t >= layer.attack) decayFactor *= decayStep;
        float level = periodic ? 1.0f : Envelope(layer, t, decayFactor);
        if (layer.tremoloDepth > 0.0f) level *= 1.0f - layer.tremoloDepth * 0.5f * (1.0f + FastSine(layer.tremoloHz * t));
        const size_t at = static_cast<size_t>(start + n) * 2;
        buffer[at] += value * level * left;
        buffer[at + 1] += value * level * right;
    }
    ++layerCount;
}

void SoundBuilder::Echo(float delaySeconds, float feedback, float wet)
{
    const int delay = static_cast<int>(delaySeconds * kRate);
    if (periodFrames == 0) {
        EchoStereo(buffer, delay, feedback, wet, false);
    } else {
        const auto kept = buffer.begin() + static_cast<std::ptrdiff_t>(prerollFrames) * 2;
        std::vector<float> period(kept, buffer.end());
        EchoStereo(period, delay, feedback, wet, true);
        std::copy(period.begin(), period.end(), kept);
    }
    stereo = true;
}

void SoundBuilder::EchoStereo(std::vector<float>& samples, int delayFrames, float feedback, float wet, bool circular)
{
    const int total = static_cast<int>(samples.size() / 2);
    const int delay = std::clamp(delayFrames, 1, std::max(1, total));
    std::vector<float> echo(samples.size(), 0.0f);
    const int passes = circular ? 2 : 1;
    for (int i = 0; i < passes * total; ++i) {
        const int n = i < total ? i : i - total;
        int source = n - delay;
        if (source < 0 && !circular) continue;
        if (source < 0) source += total;
        for (int c = 0; c < 2; ++c) {
            const size_t other = static_cast<size_t>(source) * 2 + (1 - c);
            echo[static_cast<size_t>(n) * 2 + c] = samples[other] + feedback * echo[other];
        }
    }
    for (size_t i = 0; i < samples.size(); ++i) samples[i] += wet * echo[i];
}

void SoundBuilder::Saturate(float drive)
{
    const Saturation saturate(drive);
    for (float& value : buffer) value = saturate(value);
}

AudioClipPtr SoundBuilder::Build(std::string name, float peak)
{
    const size_t offset = static_cast<size_t>(prerollFrames) * 2;
    const size_t count = static_cast<size_t>(frames) * 2;
    float loudest = 0.0f;
    for (size_t i = 0; i < count; ++i) loudest = std::max(loudest, std::fabs(buffer[offset + i]));
    const float scale = loudest > 0.0f ? peak / loudest : 0.0f;
    const int channels = stereo ? 2 : 1;
    // A one-shot cut off mid-layer still ends at silence.
    const int fadeFrames = periodFrames > 0 ? 0 : std::min(frames, static_cast<int>(0.003f * kRate));
    std::vector<float> samples(static_cast<size_t>(frames) * channels);
    for (int n = 0; n < frames; ++n) {
        const int untilEnd = frames - 1 - n;
        const float fade = untilEnd < fadeFrames ? static_cast<float>(untilEnd) / fadeFrames : 1.0f;
        for (int c = 0; c < channels; ++c) {
            samples[static_cast<size_t>(n) * channels + c] = buffer[offset + static_cast<size_t>(n) * 2 + c] * scale * fade;
        }
    }
    return std::make_shared<AudioClip>(std::move(name), channels, std::move(samples));
}

std::vector<float> SoundBuilder::TakeMono()
{
    std::vector<float> mono(static_cast<size_t>(frames));
    for (int n = 0; n < frames; ++n) mono[static_cast<size_t>(n)] = buffer[static_cast<size_t>(n) * 2];
    return mono;
}

} // namespace dh
