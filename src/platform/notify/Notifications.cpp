/*
 * Hands out the installed notification service, or a recording one while none is set.
 */
#include "platform/notify/Notifications.h"

#include "platform/notify/RecordingNotifications.h"

namespace dh {

namespace {
Notifications* installed = nullptr;
} // namespace

Notifications& Notifications::Current()
{
    static RecordingNotifications fallback;
    return installed ? *installed : fallback;
}

// The pointer is not owned, so the service must outlive its use; null restores the fallback.
void Notifications::SetCurrent(Notifications* service) { installed = service; }

} // namespace dh
