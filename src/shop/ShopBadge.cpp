/*
 * Decides whether the shop badge shows, from a saved mark and a saved time. The mark's first
 * character is what counts: 1 for seen, 0 for not seen. MarkSeen sets it, Expire clears it, and
 * GetNotificationCount compares it with the bonus's present state. That last call also writes the
 * refresh time when the bonus is already seen, so asking for the count is not a plain read.
 */
#include "shop/ShopBadge.h"

#include <algorithm>
#include <optional>

#include "platform/log/Log.h"
#include "platform/store/Prefs.h"

namespace dh {

std::string ShopBadge::NotifSequence() { return Prefs::Current().GetString(sequenceKey, defaultSequence); }

void ShopBadge::SetNotifSequence(const std::string& sequence) { Prefs::Current().SetString(sequenceKey, sequence); }

DateTime ShopBadge::NextNotiIconRefresh(DateTime now)
{
    const Prefs& prefs = Prefs::Current();
    // With no saved time the refresh is due at once, because now is not before now.
    if (!prefs.HasKey(refreshKey)) return now;
    const std::string text = prefs.GetString(refreshKey);
    // Never more than the hour it is set to: a clock set back would hide the badge for as long.
    if (std::optional<DateTime> parsed = DateTime::ParseExact(text, DateTime::kShortFormat)) return std::min(*parsed, now.AddHours(1));
    Log::Error("shop badge: '" + std::string(refreshKey) + "' holds '" + text + "', not a date; read as now");
    return now;
}

void ShopBadge::SetNextNotiIconRefreshToHourFromNow(DateTime now)
{
    Prefs::Current().SetString(refreshKey, now.AddHours(1).ToString(DateTime::kShortFormat));
}

ShopBadge::Count ShopBadge::GetNotificationCount(bool available, DateTime now)
{
    Count result{available ? 1 : 0, available ? "1" : "0"};
    const std::string stored = NotifSequence();
    if (stored != result.sequence) {
        // A bonus newer than the stored mark has not been seen yet.
        for (size_t i = 0; i < result.sequence.size() && i < stored.size(); ++i) {
            // The fresh sequence has one character, so only the first position is compared. A
            // stored 011111 against a fresh 1 gives count 1 and the sequence 0.
            if (result.sequence[i] > stored[i]) {
                result.sequence[0] = '0';
                break;
            }
        }
    } else if (result.sequence == "1") {
        SetNextNotiIconRefreshToHourFromNow(now);
        result.count = 0;
    }
    return result;
}

void ShopBadge::MarkSeen(bool available, DateTime now)
{
    std::string sequence = GetNotificationCount(available, now).sequence;
    // The sequence returned above is one character long, so what gets stored is 1 and the tail of
    // the default 011111 is dropped.
    sequence[0] = '1';
    SetNotifSequence(sequence);
}

void ShopBadge::Expire(DateTime now)
{
    std::string sequence = NotifSequence();
    // An empty string has no first character to overwrite.
    if (sequence.empty()) sequence = "0";
    sequence[0] = '0';
    SetNotifSequence(sequence);
    SetNextNotiIconRefreshToHourFromNow(now);
}

std::string ShopBadge::BadgeText(int count) { return count == 1 ? "!" : count > 0 ? std::to_string(count) : ""; }

} // namespace dh
