#pragma once
#include "platform/time/Clock.h"

namespace dh {

// A clock that moves only when told: tests, and the virtual time of headless runs.
class ManualClock : public Clock {
public:
    explicit ManualClock(DateTime start = DateTime(2024, 1, 1, 12, 0, 0)) : now(start) {}

    DateTime Now() const override { return now; }
    void Advance(TimeSpan span) override { now = now + span; }
    void Set(DateTime value) { now = value; }

private:
    DateTime now;
};

} // namespace dh
