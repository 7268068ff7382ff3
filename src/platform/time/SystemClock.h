#pragma once
#include "platform/time/Clock.h"

namespace dh {

// The device's local time, optionally started at a given moment and running on from it.
class SystemClock : public Clock {
public:
    SystemClock() = default;
    explicit SystemClock(DateTime start);

    DateTime Now() const override;
    void Advance(TimeSpan span) override { offset = offset + span; }

    static DateTime LocalNow();

private:
    TimeSpan offset;
};

} // namespace dh
