#pragma once
#include <string>

#include "platform/math/Color.h"
#include "platform/time/DateTime.h"

namespace dh {

// One notification as the game hands it to the device: shown at a local time on a channel.
struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    DateTime fireTime;
    Color color = Color::White();
    // Given back when the player opens the game from this notification; empty for none.
    std::string intentData;
};

// A channel groups notifications of one kind; the player can silence each on the device.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 4;
    bool showBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    bool canBypassDnd = false;
    int lockScreenVisibility = 0;
};

// The notification the player tapped to open the game.
struct OpenedNotification {
    int id = -1;
    std::string intentData;
};

} // namespace dh
