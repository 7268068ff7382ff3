#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "platform/time/DateTime.h"

namespace dh {
namespace {

TEST(DateTimeTest, WritesBothSavedFormats)
{
    const DateTime t(2024, 3, 7, 9, 5, 0);
    EXPECT_EQ(t.ToString(DateTime::kShortFormat), "03/07/24 9:05:00");
    EXPECT_EQ(t.ToString(DateTime::kLongFormat), "03/07/2024 9:05:00");
    EXPECT_EQ(DateTime(1999, 12, 31, 23, 59, 58).ToString(DateTime::kShortFormat), "12/31/99 23:59:58");
    // The quoted separators of the saved-format constants mean the same as bare ones.
    EXPECT_EQ(t.ToString("MM'/'dd'/'yy H:mm:ss"), "03/07/24 9:05:00");
}

TEST(DateTimeTest, MinimumDateHasItsFixedText)
{
    EXPECT_EQ(DateTime::MinValue().ToString(DateTime::kLongFormat), "01/01/0001 0:00:00");
    EXPECT_EQ(DateTime::ParseExact("01/01/0001 0:00:00", DateTime::kLongFormat), DateTime::MinValue());
    EXPECT_EQ(DateTime(), DateTime::MinValue());
    // Stepping below the minimum stops there instead of wrapping.
    EXPECT_EQ(DateTime::MinValue().AddDays(-1), DateTime::MinValue());
}

// A clock moved by an absurd amount (a script's "clock -1e300h") ends at a range's end.
TEST(DateTimeTest, SpansPastAnyDateStopAtTheEnds)
{
    const DateTime noon(2027, 1, 3, 12);
    EXPECT_EQ(noon + TimeSpan::FromTicks(INT64_MIN), DateTime::MinValue());
    EXPECT_EQ(noon + TimeSpan::FromTicks(INT64_MAX), DateTime::MaxValue());
    EXPECT_EQ(noon.AddHours(-1e300), DateTime::MinValue());
    EXPECT_EQ(noon.AddHours(1e300), DateTime::MaxValue());
    EXPECT_EQ(noon.AddSeconds(std::nan("")), noon);
}

TEST(DateTimeTest, TwoDigitYearsSplitAt2030)
{
    struct Case {
        const char* text;
        int year;
    };
    // The values sit on both sides of the split: 29 still means 2029, while 30 already means 1930.
    for (const Case c : {Case{"01/02/00 0:00:00", 2000}, Case{"01/02/29 0:00:00", 2029}, Case{"01/02/30 0:00:00", 1930},
                         Case{"01/02/99 0:00:00", 1999}}) {
        const auto parsed = DateTime::ParseExact(c.text, DateTime::kShortFormat);
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(parsed->Year(), c.year) << c.text;
    }
}

TEST(DateTimeTest, ParsesWhatItWritesAndRejectsAnythingElse)
{
    // The dates cover a leap day and both ends of the two-digit year range, 1930 and 2029, where
    // the short format still round-trips.
    for (const DateTime t : {DateTime(2024, 2, 29, 0, 0, 0), DateTime(2029, 12, 31, 23, 59, 59), DateTime(1930, 1, 1, 10, 7, 3)}) {
        EXPECT_EQ(DateTime::ParseExact(t.ToString(DateTime::kShortFormat), DateTime::kShortFormat), t);
        EXPECT_EQ(DateTime::ParseExact(t.ToString(DateTime::kLongFormat), DateTime::kLongFormat), t);
    }
    // A leading zero on the hour is accepted although ToString writes a single digit there.
    EXPECT_EQ(DateTime::ParseExact("03/07/24 09:05:00", DateTime::kShortFormat), DateTime(2024, 3, 7, 9, 5, 0));
    // Each text breaks a rule of the short format: two-digit month, minute and year, slash
    // separators, a date that exists, hours below 24, minutes below 60, and nothing left over at
    // the end, not even a blank.
    for (const char* bad : {"", "3/07/24 9:05:00", "03.07.24 9:05:00", "03/07/2024 9:05:00", "02/30/24 9:05:00",
                            "13/01/24 9:05:00", "03/07/24 24:00:00", "03/07/24 9:60:00", "03/07/24 9:05:00 ",
                            "03/07/24 9:5:00", "03/07/24 123:05:00", "ab/07/24 9:05:00"}) {
        EXPECT_FALSE(DateTime::ParseExact(bad, DateTime::kShortFormat)) << bad;
    }
    EXPECT_FALSE(DateTime::ParseExact("02/29/2023 0:00:00", DateTime::kLongFormat));
}

TEST(DateTimeTest, ArithmeticCrossesMonthsYearsAndLeapDays)
{
    const DateTime t(2023, 12, 31, 23, 40, 0);
    const DateTime later = t.AddMinutes(30);
    // 23:40 plus 30 minutes carries through hour, day, month and year at once.
    EXPECT_EQ(later, DateTime(2024, 1, 1, 0, 10, 0));
    EXPECT_EQ(later.Day(), 1);
    EXPECT_EQ(later.Month(), 1);
    EXPECT_EQ(DateTime(2024, 2, 28, 12).AddDays(1).Day(), 29);
    EXPECT_EQ(DateTime(2023, 2, 28, 12).AddDays(1).Month(), 3);
    EXPECT_EQ(t.AddHours(-24), DateTime(2023, 12, 30, 23, 40, 0));
    EXPECT_EQ(t.AddSeconds(90).Minute(), 41);
    EXPECT_EQ(t.AddSeconds(90).Second(), 30);

    // From 23:59:30 to 8:00:00 the next day is 8 hours, 0 minutes and 30 seconds. TotalMinutes
    // gives the whole span, 480.5, while Hours, Minutes and Seconds give its separate parts.
    const TimeSpan diff = DateTime(2024, 1, 2, 8, 0, 0) - DateTime(2024, 1, 1, 23, 59, 30);
    EXPECT_DOUBLE_EQ(diff.TotalMinutes(), 480.5);
    EXPECT_EQ(diff.Hours(), 8);
    EXPECT_EQ(diff.Minutes(), 0);
    EXPECT_EQ(diff.Seconds(), 30);
    EXPECT_LT(DateTime(2024, 1, 1), DateTime(2024, 1, 1, 0, 0, 1));
    EXPECT_LT((DateTime(2024, 1, 1) - DateTime(2024, 1, 2)).TotalHours(), 0.0);
}

} // namespace
} // namespace dh
