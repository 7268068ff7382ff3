/*
 * Maps played time to animation time: with duration 2, trackTime 5 gives 1 when looping and 2
 * otherwise.
 */
#include "platform/skeleton/TrackEntry.h"

#include <algorithm>
#include <cmath>

namespace dh {

float TrackEntry::AnimationTime() const
{
    float duration = animation->duration;
    if (duration <= 0.0f) return 0.0f;
    if (loop) return std::fmod(trackTime, duration);
    return std::min(trackTime, duration);
}

} // namespace dh
