/*
 * Adds a stored offset to the device's local wall-clock time, so a clock built with a start moment
 * begins there and runs on.
 */
#include "platform/time/SystemClock.h"

#include <ctime>

#include <chrono>

namespace dh {

SystemClock::SystemClock(DateTime start) : offset(start - LocalNow()) {}

DateTime SystemClock::Now() const { return LocalNow() + offset; }

DateTime SystemClock::LocalNow()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // std::tm stops at whole seconds; the remainder is in microseconds, which are ticks already.
    const auto micros = duration_cast<microseconds>(now.time_since_epoch()).count() % TimeSpan::kTicksPerSecond;
    const DateTime wholeSeconds(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                                local.tm_sec);
    return wholeSeconds + TimeSpan::FromTicks(micros);
}

} // namespace dh
