#pragma once
#include "platform/time/DateTime.h"

namespace dh {

// The local wall clock the game compares saved date-times with. Injected so tests and
// headless runs decide what "now" is.
class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime Now() const = 0;
    // Moves this clock's "now" by the span from here on (the script's "clock +3h").
    virtual void Advance(TimeSpan span) = 0;

    // The clock the game uses: a SystemClock unless the app or a test installs another.
    static Clock& Current();
    static void SetCurrent(Clock* clock);
};

} // namespace dh
