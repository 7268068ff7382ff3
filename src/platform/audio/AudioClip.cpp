/*
 * Converts interleaved floats to 16-bit samples at construction, and back to floats on request.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace dh {

AudioClip::AudioClip(std::string name, int channelCountIn, const std::vector<float>& interleaved)
    : clipName(std::move(name)), channelCount(std::clamp(channelCountIn, 1, 2))
{
    // A trailing partial frame is dropped: 7 stereo values keep 6, which makes 3 frames.
    const size_t count = interleaved.size() - interleaved.size() % static_cast<size_t>(channelCount);
    data.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const float scaled = std::clamp(interleaved[i], -1.0f, 1.0f) * 32767.0f;
        // The cast truncates toward zero, so the half rounds to nearest: 0.5 scales to 16383.5 and
        // is stored as 16384.
        data[i] = static_cast<int16_t>(scaled + (scaled >= 0.0f ? 0.5f : -0.5f));
    }
    frameCount = static_cast<int>(count / static_cast<size_t>(channelCount));
}

std::vector<float> AudioClip::samples() const
{
    std::vector<float> out(data.size());
    std::transform(data.begin(), data.end(), out.begin(), [](int16_t s) { return s * kSampleScale; });
    return out;
}

} // namespace dh
