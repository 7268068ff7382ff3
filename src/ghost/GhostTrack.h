#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "ghost/GhostPose.h"

namespace dh {

// A run's poses at a fixed rate, each value quantised to 16 bits: positions against the
// section's bounds, angles over the full turn. The buffer is sized once, so adding a
// sample never allocates.
class GhostTrack {
public:
    static constexpr float kSampleRate = 25.0f;

    GhostTrack() = default;
    GhostTrack(GhostBounds bounds, size_t wheelCount, size_t capacity);

    // False when the track is full; the sample is then not kept.
    bool Add(const GhostPose& pose);
    // The same with values already quantised, as a saved track holds them.
    bool AddQuantised(const uint16_t* values);

    GhostPose Sample(size_t index) const;
    // Between the two samples around seconds; before the first or after the last, that one.
    GhostPose PoseAt(float seconds) const;
    float Duration() const;

    size_t SampleCount() const { return count; }
    size_t WheelCount() const { return wheels; }
    size_t Capacity() const { return capacity; }
    const GhostBounds& Bounds() const { return bounds; }
    bool IsFull() const { return count == capacity; }
    // Values per sample: x, y and angle of the body, then of each wheel.
    size_t Stride() const { return 3 * (1 + wheels); }
    const uint16_t* Quantised(size_t index) const { return values.data() + index * Stride(); }

private:
    uint16_t QuantiseX(float x) const;
    uint16_t QuantiseY(float y) const;
    float PositionFrom(uint16_t q, float lo, float hi) const;
    GhostPart PartFrom(const uint16_t* q) const;
    void Quantise(const GhostPart& part, uint16_t* out) const;

    GhostBounds bounds;
    size_t wheels = 0;
    size_t capacity = 0;
    size_t count = 0;
    std::vector<uint16_t> values;
};

} // namespace dh
