#pragma once
#include "ghost/GhostTrack.h"

namespace dh {

// Turns the car's pose at every physics step into samples at the ghost's rate, each one
// placed between the two steps around its moment, so the playback does not jitter with
// the step rate.
class GhostRecorder {
public:
    // Ten minutes of driving: longer than any run lasts on its fuel.
    static constexpr float kMaxSeconds = 600.0f;

    void Begin(GhostBounds bounds, size_t wheelCount);
    // The pose seconds after the run's first step (0 at that step); times only grow.
    void Step(float seconds, const GhostPose& pose);

    const GhostTrack& Track() const { return track; }
    // The run's time up to the last step.
    float Seconds() const { return lastSeconds; }

private:
    GhostTrack track;
    GhostPose last;
    float lastSeconds = 0.0f;
    size_t nextSample = 0;
};

} // namespace dh
