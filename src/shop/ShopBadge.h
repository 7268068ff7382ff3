#pragma once
#include <string>

#include "platform/time/DateTime.h"

namespace dh {

// The shop badge's saved state: whether the player has seen the waiting bonus since it
// appeared, and when that seen mark runs out.
class ShopBadge {
public:
    static constexpr const char* sequenceKey = "NotifSequence";
    static constexpr const char* refreshKey = "NextNotiIconRefresh";
    static constexpr const char* defaultSequence = "011111";

    struct Count {
        int count = 0;
        std::string sequence;
    };

    static std::string NotifSequence();
    static void SetNotifSequence(const std::string& sequence);
    // Absent or unreadable, it reads as now.
    static DateTime NextNotiIconRefresh(DateTime now);
    static void SetNextNotiIconRefreshToHourFromNow(DateTime now);

    // The badge number for a bonus that is (or is not) available, and the sequence to
    // store. A bonus already seen counts 0 and keeps its mark for another hour.
    static Count GetNotificationCount(bool available, DateTime now);
    // Closing the shop: the waiting bonus has been seen.
    static void MarkSeen(bool available, DateTime now);
    // The seen mark runs out: the badge comes back while the bonus still waits.
    static void Expire(DateTime now);
    // "!" for one, the number for more, nothing for none.
    static std::string BadgeText(int count);
};

} // namespace dh
