/*
 * Checks that a manual clock moves only through Advance and Set, that a system clock given a start
 * runs on from it, and that Clock::Current and DateTime::Now follow the clock installed with
 * SetCurrent.
 */
#include <gtest/gtest.h>

#include "platform/time/ManualClock.h"
#include "platform/time/SystemClock.h"

namespace dh {
namespace {

TEST(ClockTest, ManualClockMovesOnlyWhenTold)
{
    ManualClock clock(DateTime(2024, 3, 7, 9, 5, 0));
    EXPECT_EQ(clock.Now(), DateTime(2024, 3, 7, 9, 5, 0));
    clock.Advance(TimeSpan::FromHours(3));
    EXPECT_EQ(clock.Now(), DateTime(2024, 3, 7, 12, 5, 0));
    clock.Set(DateTime(2000, 1, 1));
    EXPECT_EQ(clock.Now(), DateTime(2000, 1, 1));
}

TEST(ClockTest, SystemClockStartedAtATimeRunsOnFromIt)
{
    const DateTime start(2024, 3, 7, 9, 5, 0);
    SystemClock clock(start);
    const TimeSpan elapsed = clock.Now() - start;
    // Real time passes between the two reads, so the span is bounded rather than compared exactly.
    EXPECT_GE(elapsed.TotalSeconds(), 0.0);
    EXPECT_LT(elapsed.TotalSeconds(), 5.0);
    clock.Advance(TimeSpan::FromMinutes(90));
    EXPECT_GE((clock.Now() - start).TotalMinutes(), 90.0);

    const TimeSpan toLocal = SystemClock().Now() - SystemClock::LocalNow();
    EXPECT_LT(std::abs(toLocal.TotalSeconds()), 5.0);
}

TEST(ClockTest, CurrentIsTheInstalledClock)
{
    ManualClock manual;
    Clock::SetCurrent(&manual);
    EXPECT_EQ(Clock::Current().Now(), manual.Now());
    manual.Advance(TimeSpan::FromSeconds(30));
    EXPECT_EQ(DateTime::Now(), manual.Now());
    // The installed pointer refers to a local, so it has to be taken out before the test returns.
    Clock::SetCurrent(nullptr);
    EXPECT_LT(std::abs((Clock::Current().Now() - SystemClock::LocalNow()).TotalSeconds()), 5.0);
}

} // namespace
} // namespace dh
