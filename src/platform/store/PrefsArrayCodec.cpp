/*
 * Turns int, float and bool vectors into bracketed, comma-separated text and back. Encoding runs
 * through one Join loop with a writer for the element type, decoding through one Split loop with a
 * parser for it, so the three types share one treatment of brackets, commas and blanks. Decoding
 * is all or nothing: a single bad element discards the whole array.
 */
#include "platform/store/PrefsArrayCodec.h"

#include <charconv>

namespace dh {

namespace {

// The result is a view into the same text, so it lives only as long as that text; a blank text
// gives an empty view.
std::string_view Trim(std::string_view s)
{
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

template <class T, class Write> std::string Join(const std::vector<T>& values, Write write)
{
    std::string out = "[";
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out += ',';
        write(out, values[i]);
    }
    out += ']';
    return out;
}

// Splits "[a,b,c]" into its trimmed elements and parses each; fails on any bad element.
template <class T, class Parse> std::optional<std::vector<T>> Split(std::string_view text, Parse parse)
{
    text = Trim(text);
    // The size test comes first because front and back may not be called on an empty view.
    if (text.size() < 2 || text.front() != '[' || text.back() != ']') return std::nullopt;
    std::string_view body = Trim(text.substr(1, text.size() - 2));
    std::vector<T> values;
    // "[]" is a valid array without elements, which callers can tell apart from a failed decode.
    if (body.empty()) return values;
    while (true) {
        const size_t comma = body.find(',');
        // Without a comma left, the count is npos and the token is the rest of the body. "[1,]"
        // fails here: after the comma an empty token remains, which the parsers refuse.
        std::optional<T> value = parse(Trim(body.substr(0, comma)));
        if (!value) return std::nullopt;
        values.push_back(*value);
        if (comma == std::string_view::npos) return values;
        body = body.substr(comma + 1);
    }
}

template <class T> std::optional<T> ParseNumber(std::string_view token)
{
    T value{};
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    // from_chars stops at the first character it cannot use, so "12x" parses 12 but leaves end
    // before the x and is refused. A number too large for T sets error.
    if (error != std::errc() || end != token.data() + token.size() || token.empty()) return std::nullopt;
    return value;
}

template <class T> void AppendNumber(std::string& out, T value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the end of the text comes from result.ptr.
    out.append(buffer, result.ptr);
}

} // namespace

std::string PrefsArrayCodec::Encode(const std::vector<int>& values) { return Join(values, AppendNumber<int>); }
std::string PrefsArrayCodec::Encode(const std::vector<float>& values) { return Join(values, AppendNumber<float>); }
std::string PrefsArrayCodec::Encode(const std::vector<bool>& values)
{
    return Join(values, [](std::string& out, bool value) { out += value ? "true" : "false"; });
}

std::optional<std::vector<int>> PrefsArrayCodec::DecodeInts(std::string_view text)
{
    return Split<int>(text, ParseNumber<int>);
}

std::optional<std::vector<float>> PrefsArrayCodec::DecodeFloats(std::string_view text)
{
    return Split<float>(text, ParseNumber<float>);
}

std::optional<std::vector<bool>> PrefsArrayCodec::DecodeBools(std::string_view text)
{
    return Split<bool>(text, [](std::string_view token) -> std::optional<bool> {
        if (token == "true") return true;
        if (token == "false") return false;
        return std::nullopt;
    });
}

} // namespace dh
