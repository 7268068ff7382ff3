/*
 * Reads a whole text as one number or returns nothing, through a single template over
 * std::from_chars that both public readers share.
 */
#include "platform/cli/NumberText.h"

#include <charconv>
#include <cmath>

namespace dh {

namespace {
template <class T> std::optional<T> ParseWhole(std::string_view text)
{
    // from_chars takes a leading minus but no plus, so one plus is dropped first.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // "+-9" is no number, though the rest alone reads as one.
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // An out-of-range number sets error; leftover characters leave end short of the text's end.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}
} // namespace

std::optional<int64_t> NumberText::ToInteger(std::string_view text) { return ParseWhole<int64_t>(text); }

std::optional<double> NumberText::ToDouble(std::string_view text)
{
    const std::optional<double> value = ParseWhole<double>(text);
    // from_chars accepts "inf" and "nan" as doubles.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

} // namespace dh
