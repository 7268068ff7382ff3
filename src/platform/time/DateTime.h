#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/time/TimeSpan.h"

namespace dh {

// A local date and time (no time zone) from 1 January 0001 to 31 December 9999, with
// microsecond resolution. Saved date-times are texts in one of the two formats below,
// always with "/" and ":" whatever the device's locale.
class DateTime {
public:
    static constexpr std::string_view kShortFormat = "MM/dd/yy H:mm:ss";
    static constexpr std::string_view kLongFormat = "MM/dd/yyyy H:mm:ss";

    // 01/01/0001 0:00:00, the "not set" value of saved date-times.
    constexpr DateTime() = default;
    static constexpr DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue();
    // Out-of-range fields are clamped into a valid date rather than rejected.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromTicks(int64_t ticks);
    // The current local time of the game's clock (Clock::Current()).
    static DateTime Now();

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int64_t Ticks() const { return ticks; }

    // Results outside the representable range stop at MinValue or MaxValue.
    DateTime Add(TimeSpan span) const;
    DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
    DateTime AddMinutes(double minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
    DateTime AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
    DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Add(-span); }
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks - other.ticks); }
    auto operator<=>(const DateTime&) const = default;

    // Format letters: yyyy, yy, MM, M, dd, d, HH, H, mm, m, ss, s; text in single quotes
    // and every other character is copied as it is.
    std::string ToString(std::string_view format = kLongFormat) const;
    // The whole text must match the format. Two-digit years 00-29 are 2000-2029,
    // 30-99 are 1930-1999.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view format);

private:
    explicit constexpr DateTime(int64_t t) : ticks(t) {}
    int64_t DaysSinceEpoch() const;

    int64_t ticks = 0; // microseconds since 0001-01-01 00:00:00
};

} // namespace dh
