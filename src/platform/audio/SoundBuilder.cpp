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

// phase in cycles, any sign
inline float FastSine(double phase) { return SineOfWrapped(Wrap(phase)); }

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

    float Level(int frame)
    {
        float level;
        if (frame < attackFrames) {
            level = static_cast<float>(frame) * attackStep;
        } else {
            level = sustain + (1.0f - sustain) * fall;
            fall *= decayStep;
        }
        const int untilEnd = endFrame - frame;
        if (untilEnd < releaseFrames) level *= static_cast<float>(std::max(untilEnd, 0)) * releaseStep;
        return level;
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
    const int available = static_cast<int>(buffer.size() / 2);
    count = std::min(count, available - start);
    if (count <= 0) return;

    SynthNoise noise(seed * 2654435761u + static_cast<uint32_t>(layerCount) * 40503u + 1u);
    SynthFilter filter(layer.filter, layer.resonance);
    Glide pitch(layer.freq, layer.freqEnd, layer.freqTau);
    Glide cutoff(layer.cutoff, layer.cutoffEnd, layer.cutoffTau);
    Envelope envelope(layer, periodic);
    const float left = layer.gain * std::min(1.0f, 1.0f - layer.pan);
    const float right = layer.gain * std::min(1.0f, 1.0f + layer.pan);
    stereo = stereo || layer.pan != 0.0f;
    const float vibratoDepth = layer.vibratoCents / 1200.0f;
    // Loops wobble the phase instead of the frequency, which keeps whole cycles per period.
    const bool wobbles = periodic && vibratoDepth != 0.0f;
    const float wobbleScale = wobbles ? vibratoDepth * 0.6931f / (6.2831853f * layer.vibratoHz) : 0.0f;
    const Saturation saturate(layer.drive);
    double phase = 0.0;
    std::array<float, kBlock> hz{}, wobble{}, value{};

    for (int blockStart = 0; blockStart < count; blockStart += kBlock) {
        const int size = std::min(kBlock, count - blockStart);
        for (int i = 0; i < size; ++i) {
            const float t = static_cast<float>(blockStart + i) * kInverseRate;
            float frequency = pitch.Next();
            if (vibratoDepth != 0.0f) {
                const float swing = FastSine(layer.vibratoHz * t);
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
        for (int i = 0; i < size; ++i) {
            const float t = static_cast<float>(blockStart + i) * kInverseRate;
            float level = envelope.Level(blockStart + i);
            if (layer.tremoloDepth > 0.0f) level *= 1.0f - layer.tremoloDepth * 0.5f * (1.0f + FastSine(layer.tremoloHz * t));
            const float sample = saturate(value[i]) * level;
            const size_t at = static_cast<size_t>(start + blockStart + i) * 2;
            buffer[at] += sample * left;
            buffer[at + 1] += sample * right;
        }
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
    if (total == 0) return;
    const int delay = std::clamp(delayFrames, 1, total);
    // The echo of the last delay frames, and the dry input of the last delay frames
    // (the buffer itself already holds the wet sum there).
    std::vector<float> echoes(static_cast<size_t>(delay) * 2, 0.0f);
    std::vector<float> dry(static_cast<size_t>(delay) * 2, 0.0f);
    // A loop runs round once first without writing, so the echo of its end sounds over its start.
    // The ring position runs on across laps, so a slot always holds the frame a delay ago.
    int slot = 0;
    for (int lap = circular ? 0 : 1; lap < 2; ++lap) {
        for (int n = 0; n < total; ++n) {
            const size_t here = static_cast<size_t>(n) * 2;
            const size_t ring = static_cast<size_t>(slot) * 2;
            float inLeft = 0.0f, inRight = 0.0f;
            if (n >= delay && lap == 1) {
                inLeft = dry[ring];
                inRight = dry[ring + 1];
            } else if (n >= delay || circular) {
                const size_t from = static_cast<size_t>(n >= delay ? n - delay : n - delay + total) * 2;
                inLeft = samples[from];
                inRight = samples[from + 1];
            }
            // Ping-pong: each repeat crosses to the other side.
            const float echoLeft = inRight + feedback * echoes[ring + 1];
            const float echoRight = inLeft + feedback * echoes[ring];
            echoes[ring] = echoLeft;
            echoes[ring + 1] = echoRight;
            if (lap == 1) {
                dry[ring] = samples[here];
                dry[ring + 1] = samples[here + 1];
                samples[here] += wet * echoLeft;
                samples[here + 1] += wet * echoRight;
            }
            if (++slot == delay) slot = 0;
        }
    }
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
