#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace dh {

// A sound held in memory: interleaved 16-bit samples at the mixer's rate. Sounds are made
// as floats and kept at half their size; 16 bits is what the device plays anyway.
class AudioClip {
public:
    static constexpr int kSampleRate = 48000;
    static constexpr float kSampleScale = 1.0f / 32767.0f;

    // Samples outside -1..1 are clipped.
    AudioClip(std::string clipName, int channelCount, const std::vector<float>& interleaved);

    const std::string& name() const { return clipName; }
    int channels() const { return channelCount; }
    int frames() const { return frameCount; }
    float length() const { return static_cast<float>(frameCount) / kSampleRate; }
    // The stored samples; multiply by kSampleScale for -1..1.
    const std::vector<int16_t>& pcm() const { return data; }
    // Every sample as a float (tests and tools).
    std::vector<float> samples() const;
    float Sample(int frame, int channel) const
    {
        return data[static_cast<size_t>(frame) * channelCount + channel] * kSampleScale;
    }

private:
    std::string clipName;
    int channelCount;
    int frameCount;
    std::vector<int16_t> data;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace dh
