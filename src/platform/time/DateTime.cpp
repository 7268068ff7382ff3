/*
 * Converts between calendar fields, a single count of ticks since 0001-01-01, and text laid out by
 * a format string. Construction turns a date into a day number and stores it as ticks; the field
 * getters and formatting turn that day number back into a date. Formatting and parsing share one
 * tokenizer, so a format string means the same in both directions. The constructor, FromTicks and
 * Add keep ticks between MinValue and MaxValue, which the getters' plain division and remainder
 * rely on. Out-of-range numbers are clamped on construction, but parsing rejects them.
 */
#include "platform/time/DateTime.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/time/Clock.h"

namespace dh {

namespace {

constexpr int64_t kTicksPerDay = 86400 * TimeSpan::kTicksPerSecond;

// Proleptic Gregorian calendar, counted from 0001-01-01 (day 0).
int64_t DaysFromCivil(int64_t y, int m, int d)
{
    // Years are counted from 1 March, so January and February belong to the year before and a leap
    // day falls at the very end of its year.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Day within the March-based year: (153 * n + 2) / 5 gives the days before the n-th month from
    // March. For 1 January n is 10, which gives 306, so 0001-01-01 comes out as day 0 once
    // kDaysTo0001 is taken off.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    constexpr int64_t kDaysTo0001 = 306; // from 0000-03-01, the algorithm's origin
    return era * 146097 + doe - kDaysTo0001;
}

struct Civil {
    int year, month, day;
};

// Inverse of DaysFromCivil, and it must use the same 306-day shift. Day 0 becomes 306, which leads
// to month index 10 and day 1, so 1 January of year 1.
Civil CivilFromDays(int64_t days)
{
    days += 306;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t doe = days - era * 146097;
    // Takes out the leap days passed so far before dividing by 365; the last term matters only on
    // the final day of a 400-year cycle, which would otherwise count as year 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {static_cast<int>(yoe + era * 400 + (month <= 2)), month, day};
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must already be 1 to 12, since it indexes the table directly.
int DaysInMonth(int year, int month)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

enum class Field { Literal, Year, Month, Day, Hour, Minute, Second };

struct Token {
    Field field = Field::Literal;
    int width = 0; // digits written: 1 means "as many as needed"
    std::string literal;
};

Field FieldOf(char letter)
{
    switch (letter) {
    case 'y': return Field::Year;
    case 'M': return Field::Month;
    case 'd': return Field::Day;
    case 'H': return Field::Hour;
    case 'm': return Field::Minute;
    case 's': return Field::Second;
    default: return Field::Literal;
    }
}

// Splits a format into number fields and literal text, joining neighbouring literals into one
// token. "H:mm" gives an hour of width 1, the literal ":" and a minute of width 2.
std::vector<Token> Tokenize(std::string_view format)
{
    std::vector<Token> tokens;
    auto appendLiteral = [&tokens](std::string_view text) {
        if (tokens.empty() || tokens.back().field != Field::Literal) tokens.push_back({});
        tokens.back().literal.append(text);
    };
    for (size_t i = 0; i < format.size();) {
        const char c = format[i];
        if (c == '\'') {
            const size_t close = format.find('\'', i + 1);
            // An unclosed quote takes the rest of the format as literal text.
            const size_t end = close == std::string_view::npos ? format.size() : close;
            appendLiteral(format.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        const Field field = FieldOf(c);
        if (field == Field::Literal) {
            appendLiteral(format.substr(i, 1));
            ++i;
            continue;
        }
        size_t run = 1;
        while (i + run < format.size() && format[i + run] == c) ++run;
        // Run lengths collapse to the supported widths: three or more y mean four digits, fewer
        // mean two, and "MMMM" is still a two-digit month.
        const int width = field == Field::Year ? (run >= 3 ? 4 : 2) : (run >= 2 ? 2 : 1);
        tokens.push_back({field, width, {}});
        i += run;
    }
    return tokens;
}

struct Fields {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

// Literal would fall into the default and yield the second, so callers handle literal tokens
// first.
int& FieldRef(Fields& f, Field field)
{
    switch (field) {
    case Field::Year: return f.year;
    case Field::Month: return f.month;
    case Field::Day: return f.day;
    case Field::Hour: return f.hour;
    case Field::Minute: return f.minute;
    default: return f.second;
    }
}

// Reads exactly `width` digits, or 1-2 digits for a width of 1.
std::optional<int> ReadNumber(std::string_view text, size_t& pos, int width)
{
    const size_t maxDigits = width == 1 ? 2 : static_cast<size_t>(width);
    size_t digits = 0;
    int value = 0;
    while (digits < maxDigits && pos + digits < text.size() && text[pos + digits] >= '0' && text[pos + digits] <= '9') {
        value = value * 10 + (text[pos + digits] - '0');
        ++digits;
    }
    // On failure pos stays where it was. A width of 1 takes a second digit whenever one follows,
    // so "905" read as "Hmm" takes 90 for the hour and then fails on the minutes.
    if (digits == 0 || (width > 1 && digits != static_cast<size_t>(width))) return std::nullopt;
    pos += digits;
    return value;
}

int ExpandTwoDigitYear(int year) { return year < 30 ? 2000 + year : 1900 + year; }

// The month is checked before DaysInMonth uses it as an index, so the order of these tests
// matters.
bool IsValid(const Fields& f)
{
    return f.year >= 1 && f.year <= 9999 && f.month >= 1 && f.month <= 12 && f.day >= 1 &&
           f.day <= DaysInMonth(f.year, f.month) && f.hour >= 0 && f.hour <= 23 && f.minute >= 0 &&
           f.minute <= 59 && f.second >= 0 && f.second <= 59;
}

} // namespace

// One tick before 10000-01-01, the last microsecond of 9999.
DateTime DateTime::MaxValue() { return DateTime(DaysFromCivil(10000, 1, 1) * kTicksPerDay - 1); }

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
{
    year = std::clamp(year, 1, 9999);
    month = std::clamp(month, 1, 12);
    // Clamped last because the limit depends on the final year and month: 31 February 2023 becomes
    // the 28th.
    day = std::clamp(day, 1, DaysInMonth(year, month));
    const int64_t seconds = int64_t{std::clamp(hour, 0, 23)} * 3600 + std::clamp(minute, 0, 59) * 60 + std::clamp(second, 0, 59);
    ticks = DaysFromCivil(year, month, day) * kTicksPerDay + seconds * TimeSpan::kTicksPerSecond;
}

DateTime DateTime::Now() { return Clock::Current().Now(); }

DateTime DateTime::FromTicks(int64_t t) { return DateTime(std::clamp<int64_t>(t, 0, MaxValue().ticks)); }

int64_t DateTime::DaysSinceEpoch() const { return ticks / kTicksPerDay; }
int DateTime::Year() const { return CivilFromDays(DaysSinceEpoch()).year; }
int DateTime::Month() const { return CivilFromDays(DaysSinceEpoch()).month; }
int DateTime::Day() const { return CivilFromDays(DaysSinceEpoch()).day; }
int DateTime::Hour() const { return static_cast<int>(ticks % kTicksPerDay / (3600 * TimeSpan::kTicksPerSecond)); }
int DateTime::Minute() const { return static_cast<int>(ticks / (60 * TimeSpan::kTicksPerSecond) % 60); }
int DateTime::Second() const { return static_cast<int>(ticks / TimeSpan::kTicksPerSecond % 60); }

DateTime DateTime::Add(TimeSpan span) const
{
    const int64_t max = MaxValue().ticks;
    // Compared by subtraction, because adding a huge span to ticks first could overflow.
    if (span.Ticks() > 0 && ticks > max - span.Ticks()) return MaxValue();
    // ticks is never negative, so this sum cannot overflow (negating the span could).
    if (span.Ticks() < 0 && ticks + span.Ticks() < 0) return MinValue();
    return DateTime(ticks + span.Ticks());
}

std::string DateTime::ToString(std::string_view format) const
{
    const Civil date = CivilFromDays(DaysSinceEpoch());
    Fields f{date.year, date.month, date.day, Hour(), Minute(), Second()};
    std::string out;
    for (const Token& token : Tokenize(format)) {
        if (token.field == Field::Literal) {
            out += token.literal;
            continue;
        }
        int value = FieldRef(f, token.field);
        // Only the last two digits are kept, so 2024 is written as "24".
        if (token.field == Field::Year && token.width == 2) value %= 100;
        char digits[8];
        std::snprintf(digits, sizeof digits, "%0*d", token.width, value);
        out += digits;
    }
    return out;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view format)
{
    // Fields the format doesn't mention keep their defaults, so a time-only format yields a time
    // on 0001-01-01.
    Fields f;
    size_t pos = 0;
    for (const Token& token : Tokenize(format)) {
        if (token.field == Field::Literal) {
            if (text.substr(pos, token.literal.size()) != token.literal) return std::nullopt;
            pos += token.literal.size();
            continue;
        }
        const std::optional<int> value = ReadNumber(text, pos, token.width);
        if (!value) return std::nullopt;
        FieldRef(f, token.field) = token.field == Field::Year && token.width == 2 ? ExpandTwoDigitYear(*value) : *value;
    }
    // Leftover text fails the parse. Validity has to be tested before constructing, since the
    // constructor would quietly turn 30 February into the month's last day.
    if (pos != text.size() || !IsValid(f)) return std::nullopt;
    return DateTime(f.year, f.month, f.day, f.hour, f.minute, f.second);
}

} // namespace dh
