#include "platform/audio/SoundBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/audio/SynthNoise.h"

namespace dh {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr int kSineTableSize = 4096;
constexpr int kBlock = 32;  // frames rendered per stage; the filter cutoff moves once a block
constexpr float kInverseRate = 1.0f / SoundBuilder::kRate;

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

// phase in cycles, already in [0, 1)
inline float SineOfWrapped(double phase)
{
    const double scaled = phase * kSineTableSize;
    const int index = static_cast<int>(scaled);
    const float fraction = static_cast<float>(scaled - index);
    const auto& table = SineTable();
    return table[index] + (table[index + 1] - table[index]) * fraction;
}

// A sine for vibrato and tremolo: a phase stepped each frame rather than a product per frame.
class Lfo {
public:
    explicit Lfo(float hz) : step(static_cast<double>(hz) * kInverseRate) {}
    float Next()
    {
        const float value = SineOfWrapped(phase);
        phase += step;
        if (phase >= 1.0) phase -= 1.0;
        return value;
    }

private:
    double step;
    double phase = 0.0;
};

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

// Ping-pong echo over frames whose ring slots do not wrap: each repeat crosses to the
// other side. in may be the dry ring itself (read before it is refilled) or null for
// silence; without out the ring only fills.
void EchoStretch(float* echo, float* dry, const float* in, float* out, int count, float feedback, float wet)
{
    for (int i = 0; i < count; ++i) {
        const float inLeft = in ? in[2 * i] : 0.0f;
        const float inRight = in ? in[2 * i + 1] : 0.0f;
        const float left = inRight + feedback * echo[2 * i + 1];
        echo[2 * i + 1] = inLeft + feedback * echo[2 * i];
        echo[2 * i] = left;
        if (out) {
            dry[2 * i] = out[2 * i];
            dry[2 * i + 1] = out[2 * i + 1];
            out[2 * i] += wet * echo[2 * i];
            out[2 * i + 1] += wet * echo[2 * i + 1];
        }
    }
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
    // The value now, then moves on by frames.
    float Skip(int frames)
    {
        const float value = target + offset;
        if (offset != 0.0f) offset *= std::pow(factor, static_cast<float>(frames));
        return value;
    }

private:
    float target;
    float offset;
    float factor;
};

// Attack ramp, exponential fall towards the sustain level, and a fade over the release
// at the end of the layer, stepped a frame at a time without divisions.
class Envelope {
public:
    Envelope(const SynthLayer& layer, bool steady)
        : attackFrames(steady ? 0 : static_cast<int>(layer.attack * SoundBuilder::kRate)),
          attackStep(attackFrames > 0 ? 1.0f / static_cast<float>(attackFrames) : 0.0f),
          decayStep(!steady && layer.decay > 0.0f ? std::exp(-1.0f / (layer.decay * SoundBuilder::kRate)) : 1.0f),
          sustain(steady ? 1.0f : layer.sustain),
          endFrame(static_cast<int>(layer.length * SoundBuilder::kRate)),
          releaseFrames(steady ? 0 : std::max(1, static_cast<int>(layer.release * SoundBuilder::kRate))),
          releaseStep(releaseFrames > 0 ? 1.0f / static_cast<float>(releaseFrames) : 0.0f)
    {
    }

    // Scales count samples starting at frame by the envelope, a stage at a time.
    void Apply(float* samples, int frame, int count)
    {
        int i = 0;
        for (; i < count && frame + i < attackFrames; ++i) samples[i] *= static_cast<float>(frame + i) * attackStep;
        for (; i < count; ++i) {
            samples[i] *= sustain + (1.0f - sustain) * fall;
            fall *= decayStep;
        }
        const int untilEnd = endFrame - frame;
        for (i = std::max(0, untilEnd - releaseFrames + 1); i < count; ++i) {
            samples[i] *= static_cast<float>(std::max(untilEnd - i, 0)) * releaseStep;
        }
    }

private:
    int attackFrames;
    float attackStep;
    float decayStep;
    float sustain;
    float fall = 1.0f;
    int endFrame;
    int releaseFrames;
    float releaseStep;
};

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
    void Apply(float* samples, int count) const
    {
        if (!active) return;
        for (int i = 0; i < count; ++i) samples[i] = SoftClip(samples[i] * amount) * normal;
    }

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
    buffer.assign(static_cast<size_t>(rendered), 0.0f);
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

double SoundBuilder::Oscillate(const SynthLayer& layer, const float* hz, const float* wobble, float* out, int count,
                               double phase, int frame, SynthNoise& noise) const
{
    using Wave = SynthLayer::Wave;
    if (layer.wave == Wave::Noise) {
        if (periodFrames == 0) {
            for (int i = 0; i < count; ++i) out[i] = noise.Next();
            return phase;
        }
        int index = (frame + layerCount * 7919) % periodFrames;
        for (int i = 0; i < count; ++i) {
            out[i] = periodicNoise[static_cast<size_t>(index)];
            if (++index == periodFrames) index = 0;
        }
        return phase;
    }
    // One tight loop per wave shape.
    auto run = [&](auto wave) {
        for (int i = 0; i < count; ++i) {
            const double increment = static_cast<double>(hz[i]) * kInverseRate;
            out[i] = wave(wobble ? Wrap(phase + wobble[i]) : phase, increment);
            phase += increment;
            if (phase >= 1.0) phase -= 1.0;
        }
    };
    const double width = layer.width;
    switch (layer.wave) {
    case Wave::Sine: run([](double t, double) { return SineOfWrapped(t); }); break;
    case Wave::Triangle: run([](double t, double) { return static_cast<float>(4.0 * std::fabs(t - 0.5) - 1.0); }); break;
    case Wave::Saw: run([](double t, double dt) { return static_cast<float>(2.0 * t - 1.0) - PolyBlep(t, dt); }); break;
    case Wave::Square:
        run([width](double t, double dt) {
            return (t < width ? 1.0f : -1.0f) + PolyBlep(t, dt) - PolyBlep(Wrap(t + 1.0 - width), dt);
        });
        break;
    case Wave::Noise: break;
    }
    return phase;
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
    const int available = static_cast<int>(buffer.size()) / channels;
    count = std::min(count, available - start);
    if (count <= 0) return;

    SynthNoise noise(seed * 2654435761u + static_cast<uint32_t>(layerCount) * 40503u + 1u);
    SynthFilter filter(layer.filter, layer.resonance);
    Glide pitch(layer.freq, layer.freqEnd, layer.freqTau);
    Glide cutoff(layer.cutoff, layer.cutoffEnd, layer.cutoffTau);
    Envelope envelope(layer, periodic);
    const float left = layer.gain * std::min(1.0f, 1.0f - layer.pan);
    const float right = layer.gain * std::min(1.0f, 1.0f + layer.pan);
    if (layer.pan != 0.0f) MakeStereo();
    const float vibratoDepth = layer.vibratoCents / 1200.0f;
    // Loops wobble the phase instead of the frequency, which keeps whole cycles per period.
    const bool wobbles = periodic && vibratoDepth != 0.0f;
    const float wobbleScale = wobbles ? vibratoDepth * 0.6931f / (6.2831853f * layer.vibratoHz) : 0.0f;
    const Saturation saturate(layer.drive);
    const bool steadyPitch = layer.freqEnd <= 0.0f && vibratoDepth == 0.0f;
    const bool tremolo = layer.tremoloDepth > 0.0f;
    Lfo vibrato(layer.vibratoHz);
    Lfo tremor(layer.tremoloHz);
    double phase = 0.0;
    std::array<float, kBlock> hz{}, wobble{}, value{};
    hz.fill(layer.freq);

    for (int blockStart = 0; blockStart < count; blockStart += kBlock) {
        const int size = std::min(kBlock, count - blockStart);
        for (int i = 0; i < size && !steadyPitch; ++i) {
            float frequency = pitch.Next();
            if (vibratoDepth != 0.0f) {
                const float swing = vibrato.Next();
                if (wobbles) {
                    wobble[i] = frequency * wobbleScale * swing;
                } else {
                    frequency *= 1.0f + 0.6931f * vibratoDepth * swing;  // 2^x for small x
                }
            }
            hz[i] = frequency;
        }
        phase = Oscillate(layer, hz.data(), wobbles ? wobble.data() : nullptr, value.data(), size, phase, blockStart, noise);
        filter.SetCutoff(cutoff.Skip(size), kRate);
        filter.Process(value.data(), size);
        saturate.Apply(value.data(), size);
        if (!periodic) envelope.Apply(value.data(), blockStart, size);
        for (int i = 0; i < size && tremolo; ++i) value[i] *= 1.0f - layer.tremoloDepth * 0.5f * (1.0f + tremor.Next());
        float* out = buffer.data() + static_cast<size_t>(start + blockStart) * channels;
        if (channels == 1) {
            for (int i = 0; i < size; ++i) out[i] += value[i] * left;
        } else {
            for (int i = 0; i < size; ++i) {
                out[2 * i] += value[i] * left;
                out[2 * i + 1] += value[i] * right;
            }
        }
    }
    ++layerCount;
}

void SoundBuilder::MakeStereo()
{
    if (channels == 2) return;
    std::vector<float> wide(buffer.size() * 2);
    for (size_t n = 0; n < buffer.size(); ++n) wide[2 * n] = wide[2 * n + 1] = buffer[n];
    buffer = std::move(wide);
    channels = 2;
}

void SoundBuilder::Echo(float delaySeconds, float feedback, float wet)
{
    MakeStereo();
    const int delay = static_cast<int>(delaySeconds * kRate);
    if (periodFrames == 0) {
        EchoStereo(buffer, delay, feedback, wet, false);
    } else {
        const auto kept = buffer.begin() + static_cast<std::ptrdiff_t>(prerollFrames) * 2;
        std::vector<float> period(kept, buffer.end());
        EchoStereo(period, delay, feedback, wet, true);
        std::copy(period.begin(), period.end(), kept);
    }
}

void SoundBuilder::EchoStereo(std::vector<float>& samples, int delayFrames, float feedback, float wet, bool circular)
{
    const int total = static_cast<int>(samples.size() / 2);
    if (total == 0) return;
    const int delay = std::clamp(delayFrames, 1, total);
    // The repeats of the last delay frames, and their dry input (the buffer already holds
    // the wet sum there). The ring position runs on across laps, so a slot always holds
    // the frame a delay ago.
    std::vector<float> echoes(static_cast<size_t>(delay) * 2, 0.0f);
    std::vector<float> dry(static_cast<size_t>(delay) * 2, 0.0f);
    size_t slot = 0;
    float* data = samples.data();
    // Frames [n, end) with the inputs at in (the dry ring when null and there is an output,
    // silence otherwise), in stretches that do not wrap round the ring.
    auto run = [&](int n, int end, const float* in, bool output) {
        while (n < end) {
            const int count = std::min(end - n, static_cast<int>((echoes.size() - slot) / 2));
            float* ring = dry.data() + slot;
            EchoStretch(echoes.data() + slot, ring, in ? in : output ? ring : nullptr, output ? data + static_cast<size_t>(n) * 2 : nullptr,
                        count, feedback, wet);
            if (in) in += static_cast<size_t>(count) * 2;
            n += count;
            slot += static_cast<size_t>(count) * 2;
            if (slot == echoes.size()) slot = 0;
        }
    };
    const float* wrapped = data + static_cast<size_t>(total - delay) * 2;  // frame n - delay, for n < delay
    if (circular) {
        // A first lap only fills the ring, so the echo of the end sounds over the start.
        // Repeats fade by the feedback each delay; the lap starts where they have faded
        // below anything a float mix keeps.
        constexpr float kInaudible = 1e-7f;
        const float repeats = feedback > 0.0f && feedback < 1.0f ? std::ceil(std::log(kInaudible) / std::log(feedback)) + 1.0f : 1e9f;
        const int first = total - static_cast<int>(std::min(static_cast<float>(total), repeats * static_cast<float>(delay)));
        if (first < delay) run(first, delay, wrapped + static_cast<size_t>(first) * 2, false);
        const int late = std::max(first, delay);
        run(late, total, data + static_cast<size_t>(late - delay) * 2, false);
        run(0, delay, wrapped, true);
    } else {
        run(0, delay, nullptr, true);
    }
    run(delay, total, nullptr, true);
}

void SoundBuilder::Saturate(float drive)
{
    Saturation(drive).Apply(buffer.data(), static_cast<int>(buffer.size()));
}

AudioClipPtr SoundBuilder::Build(std::string name, float peak)
{
    // In place: a copy of a clip-sized buffer costs fresh pages.
    std::vector<float> samples = std::move(buffer);
    samples.erase(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(prerollFrames) * channels);
    float loudest = 0.0f;
    for (float value : samples) loudest = std::max(loudest, std::fabs(value));
    const float scale = loudest > 0.0f ? peak / loudest : 0.0f;
    for (float& value : samples) value *= scale;
    // A one-shot cut off mid-layer still ends at silence.
    const int fadeFrames = periodFrames > 0 ? 0 : std::min(frames, static_cast<int>(0.003f * kRate));
    for (int n = frames - fadeFrames; n < frames; ++n) {
        const float fade = static_cast<float>(frames - 1 - n) / static_cast<float>(fadeFrames);
        for (int c = 0; c < channels; ++c) samples[static_cast<size_t>(n) * channels + c] *= fade;
    }
    return std::make_shared<AudioClip>(std::move(name), channels, samples);
}

std::vector<float> SoundBuilder::TakeMono()
{
    if (channels == 1 && prerollFrames == 0) return std::move(buffer);
    std::vector<float> mono(static_cast<size_t>(frames));
    for (int n = 0; n < frames; ++n) mono[static_cast<size_t>(n)] = buffer[static_cast<size_t>(prerollFrames + n) * channels];
    return mono;
}
} // namespace dh
