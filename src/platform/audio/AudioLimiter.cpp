#include "platform/audio/AudioLimiter.h"

#include <algorithm>
#include <cmath>

namespace dh {

AudioLimiter::AudioLimiter(int sampleRate)
    // Recovery takes about 150 ms, so the gain does not wobble within a bass cycle.
    : release(1.0f - std::exp(-1.0f / (0.15f * static_cast<float>(sampleRate))))
{
    needed.fill(1.0f);
    held.fill(1.0f);
}

float AudioLimiter::ProcessFrame(float& left, float& right)
{
    const float peak = std::max(std::fabs(left), std::fabs(right));
    needed[position] = peak > kThreshold ? kThreshold / peak : 1.0f;
    const float deepest = *std::min_element(needed.begin(), needed.end());
    heldSum += deepest - held[position];
    held[position] = deepest;
    if (position == 0) {
        heldSum = 0.0;  // keeps rounding from drifting over hours
        for (float value : held) heldSum += value;
    }
    const float smoothed = static_cast<float>(heldSum / kLookahead);
    gain = smoothed < gain ? smoothed : gain + (smoothed - gain) * release;

    delay[2 * position] = left;
    delay[2 * position + 1] = right;
    // The oldest frame in the ring went in kLookahead - 1 frames ago: every window that
    // averaged into this gain covered it.
    const int oldest = (position + 1) % kLookahead;
    position = oldest;
    left = std::clamp(delay[2 * oldest] * gain, -1.0f, 1.0f);
    right = std::clamp(delay[2 * oldest + 1] * gain, -1.0f, 1.0f);
    if (std::isnan(left)) left = 0.0f;
    if (std::isnan(right)) right = 0.0f;
    return gain;
}

void AudioLimiter::Process(float* interleavedStereo, int frames)
{
    for (int i = 0; i < frames; ++i) {
        minimumGain = std::min(minimumGain, ProcessFrame(interleavedStereo[2 * i], interleavedStereo[2 * i + 1]));
    }
}

float AudioLimiter::TakeMinimumGain()
{
    float value = minimumGain;
    minimumGain = 1.0f;
    return value;
}

} // namespace dh
