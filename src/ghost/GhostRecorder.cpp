/*
 * Resamples poses that arrive at physics steps to the ghost's fixed rate. Begin must come first,
 * as it makes the track; each Step then adds the samples that fell due since the last one.
 */
#include "ghost/GhostRecorder.h"

#include "platform/log/Log.h"

namespace dh {

void GhostRecorder::Begin(GhostBounds bounds, size_t wheelCount)
{
    track = GhostTrack(bounds, wheelCount, static_cast<size_t>(kMaxSeconds * GhostTrack::kSampleRate) + 1);
    lastSeconds = 0.0f;
    nextSample = 0;
}

void GhostRecorder::Step(float seconds, const GhostPose& pose)
{
    for (;; ++nextSample) {
        const float at = static_cast<float>(nextSample) / GhostTrack::kSampleRate;
        if (at > seconds) break;
        const float span = seconds - lastSeconds;
        // A sample due at 0.05 between steps at 0.04 and 0.06 gets t = 0.5. The very first has no
        // earlier pose, so it takes the given one whole.
        const float t = nextSample == 0 || span <= 0.0f ? 1.0f : (at - lastSeconds) / span;
        if (!track.Add(GhostPose::Lerp(last, pose, t, track.WheelCount()))) {
            if (track.Capacity() > 0 && nextSample == track.Capacity())
                Log::Warning("ghost: the run is longer than a ghost holds; the rest is not recorded");
            // Moves past the refused sample, so the count equals the capacity only once and the
            // warning is not repeated.
            ++nextSample;
            break;
        }
    }
    last = pose;
    lastSeconds = seconds;
}

} // namespace dh
