/*
 * Checks how markup is split into runs, each carrying its text or sprite with the colour and size
 * in force there. Parsing needs no scene or camera, so the tests call it directly.
 */
#include <gtest/gtest.h>

#include "platform/render/RichText.h"

namespace dh {
namespace {

// A run lists text, colour, size scale, sprite index and tint flag. An index of -1 marks a text
// run; sprite runs have empty text.
struct ParseCase {
    const char* markup;
    std::vector<RichText::Run> expected;
};

const Color White = Color::White();
const Color Gold = Color::FromHex(0xFFD23A);

// Turns runs into one string, so a failed comparison prints both lists readably. Red and blue are
// enough to tell the two colours used here apart.
std::string Describe(const std::vector<RichText::Run>& runs)
{
    std::string out;
    for (const auto& r : runs) {
        out += "[" + r.text + " s" + std::to_string(r.sprite) + (r.tint ? " tint" : "") + " x" +
               std::to_string(r.sizeScale) + " r" + std::to_string(r.color.r) + " b" + std::to_string(r.color.b) + "]";
    }
    return out;
}

TEST(RichTextTest, ParsesTagsAndKeepsEverythingElseAsText)
{
    const ParseCase cases[] = {
        {"plain", {{"plain", White, 1.0f, -1, false}}},
        {"<sprite=0> 120", {{"", White, 1.0f, 0, false}, {" 120", White, 1.0f, -1, false}}},
        {"<sprite=1 tint>", {{"", White, 1.0f, 1, true}}},
        {"a<color=#FFD23A>b</color>c",
         {{"a", White, 1.0f, -1, false}, {"b", Gold, 1.0f, -1, false}, {"c", White, 1.0f, -1, false}}},
        // A tag left open runs to the end.
        {"x<size=70%>y", {{"x", White, 1.0f, -1, false}, {"y", White, 0.7f, -1, false}}},
        {"<color=#FFD23A><sprite=0 tint>", {{"", Gold, 1.0f, 0, true}}},
        // Unknown or malformed tags, stray brackets and extra closers stay visible or do nothing.
        {"<b>1 < 2</color>", {{"<b>1 < 2", White, 1.0f, -1, false}}},
        {"<color=#GGGGGG>x", {{"<color=#GGGGGG>x", White, 1.0f, -1, false}}},
        {"<sprite=-1><size=0%>", {{"<sprite=-1><size=0%>", White, 1.0f, -1, false}}},
        {"tail <", {{"tail <", White, 1.0f, -1, false}}},
    };
    for (const ParseCase& c : cases) {
        const auto runs = RichText::Parse(c.markup, White);
        EXPECT_EQ(Describe(runs), Describe(c.expected)) << c.markup;
    }
}

TEST(RichTextTest, NestedTagsUnwindAndAlphaFollowsTheBaseColour)
{
    const auto runs = RichText::Parse("<size=50%><color=#FF0000>a<size=80%>b</size>c</color>d", White.WithAlpha(0.5f));
    ASSERT_EQ(runs.size(), 4u);
    // An inner size replaces the outer one: 0.8, not 0.5 * 0.8 = 0.4. Closing it brings 0.5 back
    // for the third run.
    EXPECT_FLOAT_EQ(runs[1].sizeScale, 0.8f);
    EXPECT_FLOAT_EQ(runs[2].sizeScale, 0.5f);
    // The tag sets the colour only; the alpha of 0.5 comes from the base colour.
    EXPECT_EQ(runs[2].color, Color(1, 0, 0, 0.5f));
    EXPECT_EQ(runs[3].color, White.WithAlpha(0.5f));
}

} // namespace
} // namespace dh
