/*
 * Builds a clip from raw samples, forced to mono or stereo.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>

namespace dh {

AudioClip::AudioClip(std::string name, int channelCountIn, std::vector<float> interleaved)
    : clipName(std::move(name)), channelCount(std::clamp(channelCountIn, 1, 2)), data(std::move(interleaved))
{
    // Drops an incomplete last frame: 7 stereo samples become 6, or 3 frames.
    data.resize(data.size() - data.size() % static_cast<size_t>(channelCount));
    frameCount = static_cast<int>(data.size() / static_cast<size_t>(channelCount));
}

} // namespace dh
