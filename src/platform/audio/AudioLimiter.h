#pragma once
#include <array>

namespace dh {

// Master peak limiter on interleaved stereo. The gain a frame needs is known a short
// look-ahead before the frame is heard: the held minimum over that window, averaged over
// the same window, reaches it in a smooth ramp and never lets the frame over the
// threshold, so a pile of one-shots is squeezed instead of clipped.
class AudioLimiter {
public:
    static constexpr int kLookahead = 64;  // frames, about 1.3 ms at 48 kHz
    static constexpr float kThreshold = 0.95f;

    explicit AudioLimiter(int sampleRate);

    void Process(float* interleavedStereo, int frames);
    // The lowest gain applied since the last call (1 when nothing was limited).
    float TakeMinimumGain();

private:
    float ProcessFrame(float& left, float& right);

    std::array<float, kLookahead> needed;
    std::array<float, kLookahead> held;
    std::array<float, 2 * kLookahead> delay{};
    double heldSum = kLookahead;
    int position = 0;
    float gain = 1.0f;
    float release;
    float minimumGain = 1.0f;
};

} // namespace dh
