#pragma once
#include <string>

#include "platform/time/DateTime.h"

namespace dh {

// The daily bonus's saved state and rules: when the next bonus is due, what it pays and
// how the streak of consecutive days grows.
class DailyBonus {
public:
    static constexpr const char* lastClaimedKey = "lastClaimedBonus";
    static constexpr const char* bonusDaysKey = "bonusDays";
    static constexpr int firstBonusCap = 3500;
    static constexpr int maxBonusDays = 7;

    static TimeSpan OneDay() { return TimeSpan::FromHours(24); }

    // The next collection's amount. Before the first collection the base is capped, and the
    // cap stays on the base the caller keeps in memory.
    static int GetDailyBonusCoins(int& dailyBonusCoins);
    // The last collection; a store without one gets now minus a day, so a first start
    // offers the bonus at once.
    static DateTime GetDailyBonusPlayData(DateTime now);
    // Until the next bonus; negative once it waits. A clock set back behind the last
    // collection makes it longer than a day: the saved time is kept as it is.
    static TimeSpan Remaining(DateTime now);
    // Saves the collection at now and moves the streak on (call after paying).
    static void RecordClaim(DateTime now);
    // Day-of-month numbers only: a month and a day later still counts as the next day.
    static bool IsNextDay(DateTime previous, DateTime now);
    // "HH:MM:SS", the hours running past 24 when the wait is longer.
    static std::string FormatCountdown(TimeSpan remaining);
};

} // namespace dh
