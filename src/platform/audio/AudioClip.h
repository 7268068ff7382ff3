/*
 * Holds sound data that is fixed once built and shared through pointers to const.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace dh {

// A sound held in memory: interleaved float samples at the mixer's rate.
class AudioClip {
public:
    static constexpr int kSampleRate = 48000;

    AudioClip(std::string clipName, int channelCount, std::vector<float> interleaved);

    const std::string& name() const { return clipName; }
    int channels() const { return channelCount; }
    int frames() const { return frameCount; }
    // In seconds: 24000 frames last 0.5.
    float length() const { return static_cast<float>(frameCount) / kSampleRate; }
    const std::vector<float>& samples() const { return data; }
    // The caller keeps frame below frames() and channel below channels(). In stereo, frame 3,
    // channel 1 is index 3 * 2 + 1 = 7.
    float Sample(int frame, int channel) const { return data[static_cast<size_t>(frame) * channelCount + channel]; }

private:
    std::string clipName;
    int channelCount;
    int frameCount;
    std::vector<float> data;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace dh
