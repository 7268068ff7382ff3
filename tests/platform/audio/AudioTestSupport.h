#pragma once
#include <cmath>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"

namespace dh::test {

// A mono sine of whole cycles, so it also loops cleanly.
inline AudioClipPtr SineClip(float hz, int frames, float amplitude = 0.5f)
{
    std::vector<float> samples(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        samples[static_cast<size_t>(i)] = amplitude * static_cast<float>(std::sin(6.283185307179586 * hz * i / AudioClip::kSampleRate));
    }
    return std::make_shared<AudioClip>("sine", 1, std::move(samples));
}

// Pulls the next frames of the shared mixer, as the device callback would.
inline std::vector<float> Pull(int frames)
{
    std::vector<float> out(static_cast<size_t>(frames) * AudioMixer::kChannels);
    constexpr int block = 1024;
    for (int done = 0; done < frames; done += block) {
        AudioMixer::Instance().Mix(out.data() + static_cast<size_t>(done) * AudioMixer::kChannels, std::min(block, frames - done));
    }
    return out;
}

inline float Peak(const std::vector<float>& samples)
{
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

// Largest jump between neighbouring frames of one channel of an interleaved buffer.
inline float LargestStep(const std::vector<float>& samples, int channels, int channel = 0)
{
    float largest = 0.0f;
    for (size_t i = channels + channel; i < samples.size(); i += channels) {
        largest = std::max(largest, std::fabs(samples[i] - samples[i - channels]));
    }
    return largest;
}

} // namespace dh::test
