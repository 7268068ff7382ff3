/*
 * Turns marked-up text into a flat list of runs, each with its own colour and size, in reading
 * order. Parse walks from one < to the next, hands plain stretches to AddText and tag bodies to
 * ApplyTag, and both append to the same State. The colour and size stacks hold the base style at
 * the bottom, which is never popped, so back() can be used at any time.
 */
#include "platform/render/RichText.h"

#include <charconv>

#include "platform/render/HexColor.h"

namespace dh::RichText {

namespace {

struct State {
    std::vector<Color> colors;
    std::vector<float> sizes;
    std::vector<Run> runs;

    // Joins text to the last run when the style is the same, so a stray < or an empty tag pair
    // does not split it. An icon is never extended.
    void AddText(std::string_view text)
    {
        if (text.empty()) return;
        const Color color = colors.back();
        const float size = sizes.back();
        if (!runs.empty() && runs.back().sprite < 0 && runs.back().color == color && runs.back().sizeScale == size) {
            runs.back().text += text;
        } else {
            runs.push_back({std::string(text), color, size, -1, false});
        }
    }
};

bool ParseInt(std::string_view text, int& value)
{
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// Takes whole percentages above zero: "70%" gives 0.7, while "70", "0%" and "7.5%" are refused.
bool ParsePercent(std::string_view text, float& scale)
{
    if (text.empty() || text.back() != '%') return false;
    int percent = 0;
    if (!ParseInt(text.substr(0, text.size() - 1), percent) || percent <= 0) return false;
    scale = static_cast<float>(percent) / 100.0f;
    return true;
}

// Applies one tag's body (between < and >); false when it is not a tag of ours.
bool ApplyTag(std::string_view tag, State& state)
{
    if (tag == "/color") {
        // A closing tag with nothing open is swallowed and changes nothing.
        if (state.colors.size() > 1) state.colors.pop_back();
        return true;
    }
    if (tag == "/size") {
        if (state.sizes.size() > 1) state.sizes.pop_back();
        return true;
    }
    if (tag.starts_with("color=")) {
        Color color;
        if (!ParseHexColor(tag.substr(6), color)) return false;
        // The base alpha scales the tag's, so faded text fades throughout: 1.0 in the tag over a
        // base of 0.5 gives 0.5.
        state.colors.push_back(color.WithAlpha(color.a * state.colors.front().a));
        return true;
    }
    if (tag.starts_with("size=")) {
        float scale = 1.0f;
        if (!ParsePercent(tag.substr(5), scale)) return false;
        // Nested sizes replace each other and do not multiply: 50% inside 70% is 0.5.
        state.sizes.push_back(scale);
        return true;
    }
    if (tag.starts_with("sprite=")) {
        std::string_view rest = tag.substr(7);
        bool tint = false;
        if (rest.ends_with(" tint")) {
            tint = true;
            rest.remove_suffix(5);
        }
        int index = 0;
        if (!ParseInt(rest, index) || index < 0) return false;
        state.runs.push_back({"", state.colors.back(), state.sizes.back(), index, tint});
        return true;
    }
    return false;
}

} // namespace

std::vector<Run> Parse(std::string_view markup, Color baseColor)
{
    State state;
    state.colors.push_back(baseColor);
    state.sizes.push_back(1.0f);
    size_t pos = 0;
    while (pos < markup.size()) {
        const size_t open = markup.find('<', pos);
        if (open == std::string_view::npos) {
            state.AddText(markup.substr(pos));
            break;
        }
        state.AddText(markup.substr(pos, open - pos));
        const size_t close = markup.find('>', open + 1);
        if (close == std::string_view::npos) {
            state.AddText(markup.substr(open));
            break;
        }
        if (!ApplyTag(markup.substr(open + 1, close - open - 1), state)) {
            // Only the < becomes text, and the search goes on right behind it. In "a < b
            // <size=70%>" the first try reads " b <size=70%" and fails, and the next one finds the
            // real tag.
            state.AddText(markup.substr(open, 1));
            pos = open + 1;
            continue;
        }
        pos = close + 1;
    }
    return std::move(state.runs);
}

} // namespace dh::RichText
