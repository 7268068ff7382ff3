/*
 * Keeps the daily bonus in two saved values: the time of the last collection and the streak of
 * days. The wait is worked out afresh from the saved time and the now passed in, so it goes on
 * while the game is closed. Read the amount before RecordClaim, which replaces the saved time and
 * changes the streak that the amount is multiplied by.
 */
#include "shop/DailyBonus.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "platform/log/Log.h"
#include "platform/store/Prefs.h"

namespace dh {

namespace {

std::optional<DateTime> ReadDate(const Prefs& prefs, const char* key)
{
    // An absent date is normal on a first start and stays silent; one that can't be parsed is
    // logged. The caller gets nullopt for both.
    if (!prefs.HasKey(key)) return std::nullopt;
    const std::string text = prefs.GetString(key);
    std::optional<DateTime> parsed = DateTime::ParseExact(text, DateTime::kShortFormat);
    if (!parsed) Log::Error(std::string("daily bonus: '") + key + "' holds '" + text + "', not a date; read as absent");
    return parsed;
}

void WriteDate(Prefs& prefs, const char* key, DateTime value) { prefs.SetString(key, value.ToString(DateTime::kShortFormat)); }

} // namespace

int DailyBonus::GetDailyBonusCoins(int& dailyBonusCoins)
{
    const Prefs& prefs = Prefs::Current();
    // A streak of 2 on a base of 1000 pays 1000 * (2 + 1) = 3000. The base itself isn't changed
    // here.
    if (prefs.HasKey(bonusDaysKey)) return dailyBonusCoins * (prefs.GetInt(bonusDaysKey) + 1);
    dailyBonusCoins = std::min(dailyBonusCoins, firstBonusCap);
    return dailyBonusCoins;
}

DateTime DailyBonus::GetDailyBonusPlayData(DateTime now)
{
    Prefs& prefs = Prefs::Current();
    if (std::optional<DateTime> saved = ReadDate(prefs, lastClaimedKey)) {
        // Set back a little, the wait is longer; a collection more than a day ahead means a
        // clock years off, whose wait would never end: the day starts again from now.
        if (*saved - now <= OneDay()) return *saved;
        Log::Warning("daily bonus: the last collection lies more than a day ahead (clock set back?); the wait is one day from now");
        WriteDate(prefs, lastClaimedKey, now);
        return now;
    }
    // Exactly a day back makes Remaining zero for the same now.
    const DateTime offered = now - OneDay();
    WriteDate(prefs, lastClaimedKey, offered);
    return offered;
}

TimeSpan DailyBonus::Remaining(DateTime now)
{
    return OneDay() - (now - GetDailyBonusPlayData(now));
}

bool DailyBonus::IsNextDay(DateTime previous, DateTime now) { return (previous + OneDay()).Day() == now.Day(); }

void DailyBonus::RecordClaim(DateTime now)
{
    Prefs& prefs = Prefs::Current();
    // Read before the write below replaces it; otherwise now would be compared with itself.
    const std::optional<DateTime> previous = ReadDate(prefs, lastClaimedKey);
    WriteDate(prefs, lastClaimedKey, now);
    const int days = prefs.GetInt(bonusDaysKey);
    // The streak stops at 7, so the factor in GetDailyBonusCoins stops at 8.
    if (previous && IsNextDay(*previous, now)) prefs.SetInt(bonusDaysKey, std::min(days + 1, maxBonusDays));
    else prefs.SetInt(bonusDaysKey, 0);
}

std::string DailyBonus::FormatCountdown(TimeSpan remaining)
{
    // An overdue bonus has a negative wait, which would print minus signs; it shows as 00:00:00. A
    // wait of 90061 seconds gives 25:01:01.
    const long long seconds = std::max<long long>(0, remaining.Ticks() / TimeSpan::kTicksPerSecond);
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

} // namespace dh
