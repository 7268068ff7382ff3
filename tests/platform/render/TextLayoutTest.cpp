/*
 * Builds short strings with TextLayout and checks what comes back: the quads, their colours and
 * target rectangles, the line count and the overall size. Settings come from At(), and InkShare
 * reads the source pixels behind a quad to show that something was really drawn. The font faces
 * and the glyph cache are reached through static calls, so a change made to them in one test
 * carries over into the next unless it is put back.
 */
#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "platform/render/GlyphCache.h"
#include "platform/render/Image.h"
#include "platform/render/TextLayout.h"

namespace dh {
namespace {

// Share of the region's pixels that carry ink.
float InkShare(const TextLayout::Quad& quad)
{
    // Both loops leave out the far edge, and a pixel counts as inked when its low byte is above
    // 128. A region without pixels gives 0 instead of a division by zero.
    int inked = 0, total = 0;
    for (int y = int(quad.source.y); y < int(quad.source.yMax()); ++y) {
        for (int x = int(quad.source.x); x < int(quad.source.xMax()); ++x) {
            inked += (quad.image->PixelAt(x, y) & 0xFF) > 128;
            ++total;
        }
    }
    return total ? float(inked) / float(total) : 0.0f;
}

TextLayout::Settings At(float size)
{
    TextLayout::Settings settings;
    settings.fontSize = size;
    return settings;
}

TEST(TextLayoutTest, LatinCyrillicAndTurkishWordsAreDrawnWithInk)
{
    for (const char* word : {"Coins", "Кристаллы", "İğne", "ışık"}) {
        TextLayout layout;
        layout.Build(word, At(40.0f));
        // A word without spaces comes out as one quad. This has to be an ASSERT because the next
        // line indexes the first quad.
        ASSERT_EQ(layout.Quads().size(), 1u) << word;
        EXPECT_GT(InkShare(layout.Quads()[0]), 0.1f) << word;
        EXPECT_GT(layout.size().x, 40.0f) << word;
    }
    // The dotted capital is taller than the plain one: its dot is drawn, not dropped.
    TextLayout dotted, plain;
    dotted.Build("İ", At(60.0f));
    plain.Build("I", At(60.0f));
    EXPECT_GT(InkShare(dotted.Quads()[0]), InkShare(plain.Quads()[0]));
}

TEST(TextLayoutTest, WrapsAtSpacesAndAlignsEachLine)
{
    TextLayout::Settings settings = At(30.0f);
    TextLayout one;
    one.Build("alpha beta gamma", settings);
    EXPECT_EQ(one.lineCount(), 1);

    // At 60% of the one-line width the three words no longer fit on one line but do fit on two, so
    // exactly one break is expected.
    settings.maxWidth = one.size().x * 0.6f;
    TextLayout wrapped;
    wrapped.Build("alpha beta gamma", settings);
    EXPECT_EQ(wrapped.lineCount(), 2);
    EXPECT_GT(wrapped.size().y, one.size().y * 1.5f);
    for (const auto& quad : wrapped.Quads()) EXPECT_LE(quad.target.xMax(), settings.maxWidth + 1.0f);

    settings.alignment = TextLayout::Alignment::Right;
    TextLayout right;
    right.Build("alpha beta gamma", settings);
    // The last quad belongs to the last line, which is shorter than maxWidth, so its right edge
    // gets there only if that line was shifted.
    EXPECT_NEAR(right.Quads().back().target.xMax(), settings.maxWidth, 2.0f);

    TextLayout lines;
    // The empty line between the two breaks counts: "a", nothing, "b" make three.
    lines.Build("a\n\nb", At(30.0f));
    EXPECT_EQ(lines.lineCount(), 3);
}

TEST(TextLayoutTest, LastCharacterPositionTracksTextAndIcons)
{
    TextLayout shortText, longText, withIcon, empty;
    shortText.Build("12", At(40.0f));
    longText.Build("12 345", At(40.0f));
    withIcon.Build("12 <sprite=0>", At(40.0f));
    empty.Build("", At(40.0f));
    // The position comes back through the argument, and the return value says whether there was a
    // last character at all. Empty text gives false.
    Vector2 a, b, c, unused;
    ASSERT_TRUE(shortText.LastCharacterPosition(a));
    ASSERT_TRUE(longText.LastCharacterPosition(b));
    ASSERT_TRUE(withIcon.LastCharacterPosition(c));
    EXPECT_FALSE(empty.LastCharacterPosition(unused));
    EXPECT_GT(b.x, a.x + 40.0f);
    EXPECT_LT(a.x, shortText.size().x);
    // The icon is the last thing drawn: the position is its centre.
    const TextLayout::Quad& icon = withIcon.Quads().back();
    EXPECT_FLOAT_EQ(c.x, icon.target.center().x);
    EXPECT_FLOAT_EQ(c.y, icon.target.center().y);
}

TEST(TextLayoutTest, IconsUseTheLabelsSetAndTintOnRequest)
{
    TextLayout::Settings settings = At(40.0f);
    settings.color = Color::FromHex(0xFF0000);
    TextLayout layout;
    // The first icon stays white although the text is red, the second takes the text colour
    // through its tint flag, and the third yields no quad, which leaves two.
    layout.Build("<sprite=0><sprite=0 tint><sprite=5>", settings);
    ASSERT_EQ(layout.Quads().size(), 2u);  // no icon 5 in the default set
    EXPECT_EQ(layout.Quads()[0].color, Color::White());
    EXPECT_EQ(layout.Quads()[1].color, settings.color);

    // The index in the tag counts within iconSet, so the same sprite=0 now leads to another source
    // region.
    settings.iconSet = {"icons/gem"};
    TextLayout gems;
    gems.Build("<sprite=0>", settings);
    ASSERT_EQ(gems.Quads().size(), 1u);
    EXPECT_NE(gems.Quads()[0].source, layout.Quads()[0].source);
}

TEST(TextLayoutTest, OutlineSitsBehindTheGlyphs)
{
    TextLayout::Settings settings = At(40.0f);
    settings.outlineWidth = 3;
    TextLayout layout;
    layout.Build("ab cd", settings);
    // Two words with an outline and a fill each make four quads. All outlines come first, so a
    // fill is never covered by its neighbour's outline; quads 0 and 2 are the outline and the fill
    // of "ab".
    ASSERT_EQ(layout.Quads().size(), 4u);
    EXPECT_EQ(layout.Quads()[0].color, settings.outlineColor);
    EXPECT_EQ(layout.Quads()[1].color, settings.outlineColor);
    EXPECT_GT(layout.Quads()[0].target.width, layout.Quads()[2].target.width);
}

TEST(TextLayoutTest, MissingFontSkipsTextButKeepsIcons)
{
    // The face file is static state, so the last line of the test must set the usual font again
    // for the tests that follow.
    Font::SetFaceFile(Font::Style::Regular, "fonts/none.ttf");
    LogCapture log;
    TextLayout layout;
    layout.Build("coins <sprite=0>", At(40.0f));
    EXPECT_EQ(layout.Quads().size(), 1u);
    EXPECT_TRUE(log.Contains("fonts/none.ttf"));
    Font::SetFaceFile(Font::Style::Regular, "fonts/DejaVuSans.ttf");
}

TEST(TextLayoutTest, AFullCacheIsRefilledAndLayoutsNoticeIt)
{
    TextLayout first;
    first.Build("first", At(40.0f));
    // Clearing the cache changes the generation, which is how a layout built earlier can tell that
    // its quads are out of date.
    const uint32_t before = GlyphCache::Generation();
    GlyphCache::Clear();
    EXPECT_TRUE(first.Stale());
    EXPECT_NE(GlyphCache::Generation(), before);
    // Many distinct big runs overflow every page; each layout still ends up drawn.
    for (int i = 0; i < 400; ++i) {
        // Each pass brings one new word, such as "0", "7919" or "15838", beside two repeated ones.
        // Three words mean three quads, even in a pass where the cache had to be emptied on the
        // way.
        TextLayout layout;
        layout.Build("overflowing text " + std::to_string(i * 7919), At(120.0f));
        ASSERT_FALSE(layout.Stale());
        ASSERT_EQ(layout.Quads().size(), 3u);
    }
}

} // namespace
} // namespace dh
