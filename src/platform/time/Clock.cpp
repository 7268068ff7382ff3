/*
 * Hands out the installed clock without owning it, or a shared system clock when none is set.
 */
#include "platform/time/Clock.h"

#include "platform/time/SystemClock.h"

namespace dh {

namespace {
Clock* currentClock = nullptr;
}

Clock& Clock::Current()
{
    static SystemClock fallback;
    return currentClock ? *currentClock : fallback;
}

void Clock::SetCurrent(Clock* clock) { currentClock = clock; }

} // namespace dh
