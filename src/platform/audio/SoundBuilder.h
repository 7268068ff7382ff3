#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SynthFilter.h"

namespace dh {

// One sound layer: an oscillator or noise with pitch and filter glides, an envelope,
// vibrato, tremolo, drive and pan. Effects are stacks of these.
struct SynthLayer {
    enum class Wave { Sine, Triangle, Saw, Square, Noise };

    Wave wave = Wave::Sine;
    float at = 0.0f;          // start, seconds
    float length = 0.1f;      // seconds
    float freq = 440.0f;      // Hz
    float freqEnd = 0.0f;     // pitch glides here with time constant freqTau (0: steady)
    float freqTau = 0.05f;
    float attack = 0.002f;
    float decay = 0.0f;       // time constant of the fall towards sustain (0: none)
    float sustain = 0.0f;
    float release = 0.005f;   // fade at the end of the layer
    float gain = 0.5f;
    float pan = 0.0f;         // -1 left .. 1 right
    float vibratoHz = 0.0f;
    float vibratoCents = 0.0f;
    float tremoloHz = 0.0f;
    float tremoloDepth = 0.0f;  // 0..1
    float width = 0.5f;       // pulse width of the square
    SynthFilter::Mode filter = SynthFilter::Mode::None;
    float cutoff = 2000.0f;
    float cutoffEnd = 0.0f;   // cutoff glides here with time constant cutoffTau (0: steady)
    float cutoffTau = 0.1f;
    float resonance = 0.707f;
    float drive = 0.0f;       // soft saturation, 0 clean
};

// Renders layers into a buffer and turns it into a clip. A loop builder renders strictly
// periodic layers with a short pre-roll and keeps one period after it, so the seam is as
// smooth as any other point and the filters have settled.
class SoundBuilder {
public:
    SoundBuilder(float seconds, uint32_t seed);
    static SoundBuilder Loop(float seconds, uint32_t seed);

    void Add(const SynthLayer& layer);
    // A feedback echo, wrapping round the end for loops.
    void Echo(float delaySeconds, float feedback, float wet);
    // Soft saturation of the whole sound.
    void Saturate(float drive);

    // Normalised to peak; mono unless a layer was panned. Hands over the buffer, so once.
    AudioClipPtr Build(std::string name, float peak);
    // The left channel as rendered, for instruments the composer reuses.
    std::vector<float> TakeMono();

    int Frames() const { return frames; }
    // Ping-pong feedback echo, in place, on an interleaved stereo buffer; a circular one
    // lets the echo of the end sound over the start.
    static void EchoStereo(std::vector<float>& stereo, int delayFrames, float feedback, float wet, bool circular);
    static constexpr float kRate = static_cast<float>(AudioClip::kSampleRate);

private:
    SoundBuilder(float seconds, uint32_t seed, bool periodic);
    // Fills out with count frames of the layer's wave at the given pitches; returns the phase.
    double Oscillate(const SynthLayer& layer, const float* hz, const float* wobble, float* out, int count, double phase,
                     int frame, class SynthNoise& noise) const;
    float QuantisedToPeriod(float hz) const;
    void MakeStereo();

    int frames;
    int periodFrames;  // > 0 for loops
    int prerollFrames;
    uint32_t seed;
    int layerCount = 0;
    int channels = 1;           // mono until a layer is panned or an echo is added
    std::vector<float> buffer;  // interleaved
    std::vector<float> periodicNoise;
};

} // namespace dh
