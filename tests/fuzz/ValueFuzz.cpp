#include <cmath>
#include <cstring>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTargets.h"
#include "platform/cli/ScriptParser.h"
#include "platform/store/PrefsArrayCodec.h"
#include "platform/time/DateTime.h"
#include "platform/time/ManualClock.h"

namespace dh::fuzz {

namespace {

bool SameFloat(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b)); }

template <class T> T Take(std::string_view& bytes)
{
    T value{};
    const size_t n = std::min(sizeof value, bytes.size());
    if (n > 0) std::memcpy(&value, bytes.data(), n);
    bytes.remove_prefix(n);
    return value;
}

bool InRange(DateTime t) { return t >= DateTime::MinValue() && t <= DateTime::MaxValue(); }

} // namespace

// Whatever the store holds, a decoded array encodes back to the same values.
int PrefsArray(const uint8_t* data, size_t size)
{
    const std::string_view text = AsText(data, size);
    if (const auto ints = PrefsArrayCodec::DecodeInts(text)) {
        Require(PrefsArrayCodec::DecodeInts(PrefsArrayCodec::Encode(*ints)) == ints);
    }
    if (const auto bools = PrefsArrayCodec::DecodeBools(text)) {
        Require(PrefsArrayCodec::DecodeBools(PrefsArrayCodec::Encode(*bools)) == bools);
    }
    if (const auto floats = PrefsArrayCodec::DecodeFloats(text)) {
        const auto again = PrefsArrayCodec::DecodeFloats(PrefsArrayCodec::Encode(*floats));
        Require(again && again->size() == floats->size());
        for (size_t i = 0; i < floats->size(); ++i) Require(SameFloat((*again)[i], (*floats)[i]));
    }
    return 0;
}

// First byte: which format (the two saved ones, or the rest of the input up to a NUL).
// A parsed date prints back to the same text's date, and arithmetic on it stays in range.
int DateTimeText(const uint8_t* data, size_t size)
{
    std::string_view bytes = AsText(data, size);
    const uint8_t choice = Take<uint8_t>(bytes);
    std::string_view format = choice % 3 == 0 ? DateTime::kShortFormat : DateTime::kLongFormat;
    if (choice % 3 == 2) {
        const size_t nul = bytes.find('\0');
        format = bytes.substr(0, nul);
        bytes = nul == std::string_view::npos ? std::string_view{} : bytes.substr(nul + 1);
    }
    const int64_t ticks = Take<int64_t>(bytes);
    const double seconds = Take<double>(bytes);
    const std::optional<DateTime> parsed = DateTime::ParseExact(bytes, format);
    const DateTime base = parsed.value_or(DateTime::FromTicks(ticks));
    base.ToString(format);
    if (parsed && choice % 3 != 2) Require(DateTime::ParseExact(parsed->ToString(format), format) == parsed);
    Require(InRange(base.Add(TimeSpan::FromTicks(ticks))));
    Require(InRange(base.AddSeconds(seconds)));
    Require(InRange(base - (base - DateTime::FromTicks(ticks))));
    return 0;
}

// Every line the parser accepts is one the game can play: the clock moves and stays in
// its range, a swipe's distances convert as the input handler converts them.
int Script(const uint8_t* data, size_t size)
{
    std::string_view text = AsText(data, size);
    ManualClock clock;
    while (!text.empty()) {
        const size_t end = std::min(text.find('\n'), text.size());
        const ScriptParser::Line line = ScriptParser::ParseLine(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
        if (!line.command) continue;
        Require(line.error.empty() && std::isfinite(line.command->time) && line.command->time >= 0.0);
        const ScriptCommand& command = *line.command;
        if (command.name == "clock") {
            const std::optional<TimeSpan> offset = ScriptParser::ParseClockOffset(command.args.front());
            Require(offset.has_value());
            clock.Advance(*offset);
            Require(InRange(clock.Now()));
        } else if (command.name == "swipe") {
            Require(command.args.size() == 3);
            // The handler reads them with stof and logs them as whole pixels.
            for (size_t i = 1; i < 3; ++i) Require(std::abs(std::stof(command.args[i])) < 2e9f);
        }
    }
    return 0;
}

} // namespace dh::fuzz
