/*
 * Keeps a duration as one signed 64-bit tick count, so sums, differences and comparisons are exact
 * integer operations. Doubles come in only when converting from or to seconds and larger units,
 * where FromSeconds does the rounding.
 */
#pragma once
#include <compare>
#include <cstdint>

namespace dh {

// A signed length of time with microsecond resolution: the difference of two DateTimes.
class TimeSpan {
public:
    static constexpr int64_t kTicksPerSecond = 1'000'000;

    constexpr TimeSpan() = default;
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60.0); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600.0); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400.0); }

    constexpr int64_t Ticks() const { return ticks; }
    double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
    double TotalMinutes() const { return TotalSeconds() / 60.0; }
    double TotalHours() const { return TotalSeconds() / 3600.0; }
    double TotalDays() const { return TotalSeconds() / 86400.0; }

    // Components of the span, truncated toward zero like a countdown shows them.
    int Days() const { return static_cast<int>(WholeSeconds() / 86400); }
    // The remainder leaves what the larger units have not taken: 90061 seconds read as 1 day, 1
    // hour, 1 minute and 1 second. Non-zero parts of a negative span are negative, so -90 seconds
    // give -1 minute and -30 seconds.
    int Hours() const { return static_cast<int>(WholeSeconds() / 3600 % 24); }
    int Minutes() const { return static_cast<int>(WholeSeconds() / 60 % 60); }
    int Seconds() const { return static_cast<int>(WholeSeconds() % 60); }

    constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks + other.ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks - other.ticks); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    // Private so that callers must name the unit through a From function.
    constexpr explicit TimeSpan(int64_t t) : ticks(t) {}
    constexpr int64_t WholeSeconds() const { return ticks / kTicksPerSecond; }

    int64_t ticks = 0;
};

} // namespace dh
