/*
 * Packs poses into one flat array of 16-bit values and unpacks them by time. Add and AddQuantised
 * fill the next stride, Sample turns a stride back into a pose, and PoseAt blends two neighbours.
 * The numbers mean something only against the bounds and wheel count given at construction.
 */
#include "ghost/GhostTrack.h"

#include <algorithm>
#include <cmath>

namespace dh {

namespace {

constexpr float kSteps = 65535.0f;

// Values outside the range are pinned to its ends; hi must be greater than lo. Between 0 and 100,
// 25 becomes 0.25 and is stored as 16384.
uint16_t QuantiseBetween(float v, float lo, float hi)
{
    const float t = std::clamp((v - lo) / (hi - lo), 0.0f, 1.0f);
    return static_cast<uint16_t>(std::lround(t * kSteps));
}

// A whole turn is 65 536 steps, so the angle wraps with the integer.
uint16_t QuantiseAngle(float degrees)
{
    // Taking off the floor makes negative angles positive: -90 is -0.25 turns, becomes 0.75 and is
    // stored as 49152.
    const float turns = degrees / 360.0f - std::floor(degrees / 360.0f);
    return static_cast<uint16_t>(std::lround(turns * 65536.0f) & 0xffff);
}

float AngleFrom(uint16_t q) { return static_cast<float>(q) * (360.0f / 65536.0f); }

} // namespace

GhostTrack::GhostTrack(GhostBounds b, size_t wheelCount, size_t capacitySamples)
    : bounds(b), wheels(std::min(wheelCount, GhostPose::kMaxWheels)), capacity(capacitySamples)
{
    values.resize(capacity * Stride());
}

uint16_t GhostTrack::QuantiseX(float x) const { return QuantiseBetween(x, bounds.min.x, bounds.max.x); }
uint16_t GhostTrack::QuantiseY(float y) const { return QuantiseBetween(y, bounds.min.y, bounds.max.y); }

float GhostTrack::PositionFrom(uint16_t q, float lo, float hi) const
{
    return lo + (hi - lo) * (static_cast<float>(q) / kSteps);
}

void GhostTrack::Quantise(const GhostPart& part, uint16_t* out) const
{
    out[0] = QuantiseX(part.position.x);
    out[1] = QuantiseY(part.position.y);
    out[2] = QuantiseAngle(part.angle);
}

GhostPart GhostTrack::PartFrom(const uint16_t* q) const
{
    return {{PositionFrom(q[0], bounds.min.x, bounds.max.x), PositionFrom(q[1], bounds.min.y, bounds.max.y)},
            AngleFrom(q[2])};
}

bool GhostTrack::Add(const GhostPose& pose)
{
    if (IsFull()) return false;
    uint16_t* out = values.data() + count * Stride();
    Quantise(pose.body, out);
    // The body takes slots 0 to 2, so wheel 0 starts at 3 and wheel 1 at 6.
    for (size_t i = 0; i < wheels; ++i) Quantise(pose.wheels[i], out + 3 * (i + 1));
    ++count;
    return true;
}

bool GhostTrack::AddQuantised(const uint16_t* q)
{
    if (IsFull()) return false;
    std::copy(q, q + Stride(), values.data() + count * Stride());
    ++count;
    return true;
}

GhostPose GhostTrack::Sample(size_t index) const
{
    GhostPose pose;
    if (count == 0) return pose;
    const uint16_t* q = Quantised(std::min(index, count - 1));
    pose.body = PartFrom(q);
    for (size_t i = 0; i < wheels; ++i) pose.wheels[i] = PartFrom(q + 3 * (i + 1));
    return pose;
}

GhostPose GhostTrack::PoseAt(float seconds) const
{
    if (count == 0) return {};
    const float at = std::max(seconds, 0.0f) * kSampleRate;
    // The negated test also sends NaN to the last sample, before the cast to an index. At 0.5
    // seconds, at is 12.5: halfway between samples 12 and 13.
    if (!(at < static_cast<float>(count - 1))) return Sample(count - 1);
    const size_t index = static_cast<size_t>(at);
    return GhostPose::Lerp(Sample(index), Sample(index + 1), at - static_cast<float>(index), wheels);
}

float GhostTrack::Duration() const { return count > 1 ? static_cast<float>(count - 1) / kSampleRate : 0.0f; }

} // namespace dh
