/*
 * Rounds seconds to the nearest tick: 0.0000018 becomes 2, not 1.
 */
#include "platform/time/TimeSpan.h"

#include <cmath>

namespace dh {

TimeSpan TimeSpan::FromSeconds(double seconds)
{
    return TimeSpan(static_cast<int64_t>(std::llround(seconds * kTicksPerSecond)));
}

} // namespace dh
