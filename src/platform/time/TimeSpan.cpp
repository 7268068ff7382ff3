#include "platform/time/TimeSpan.h"

#include <algorithm>
#include <cmath>

namespace dh {

TimeSpan TimeSpan::FromSeconds(double seconds)
{
    // Far beyond any date either way; llround gives no defined value outside int64.
    constexpr double kLimit = 9.0e18;
    const double ticks = seconds * kTicksPerSecond;
    if (std::isnan(ticks)) return TimeSpan();
    return TimeSpan(static_cast<int64_t>(std::llround(std::clamp(ticks, -kLimit, kLimit))));
}

} // namespace dh
