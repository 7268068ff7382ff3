/*
 * Markup is parsed into runs, runs are cut into measured pieces, pieces are gathered into lines,
 * and each line is then placed and turned into quads. Measuring comes first because alignment
 * needs each line's width and the baseline needs its tallest piece. Words and icons append to the
 * shared quads and each overwrites the last character's position, so drawing order decides which
 * one is last. The result depends on glyph cache images, so it holds only for the cache generation
 * noted at the start of a pass.
 */
#include "platform/render/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/render/GlyphCache.h"
#include "platform/render/RichText.h"
#include "platform/render/SpriteAtlas.h"

namespace dh {

// A word, a space, an icon or a line break, measured.
struct TextPiece {
    enum Kind { Word, Space, Icon, Break } kind;
    std::string text;
    // Points into the run list of BuildOnce, which must outlive the pieces and not grow while they
    // exist.
    const RichText::Run* run;
    Font* font;  // null: no face, the text is skipped
    float width;
    float ascent;
    float descent;  // positive, below the baseline
    float lineSkip;
};

namespace {

constexpr float IconScale = 1.1f;  // of the font size
constexpr float IconGap = 0.08f;   // of the icon size, on each side

// A half-open range of pieces, first to end. The width leaves out leading and trailing spaces,
// though the range may include them.
struct Line {
    size_t first = 0;
    size_t end = 0;
    float width = 0.0f;
};

// Steps back over UTF-8 continuation bytes (10xxxxxx) to the last lead byte: for "aé", bytes 61 C3
// A9, it returns 1. Empty text gives 0.
size_t LastCodepointStart(std::string_view utf8)
{
    size_t i = utf8.size();
    while (i > 0) {
        --i;
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) break;
    }
    return i;
}

void AddRunPieces(const RichText::Run& run, const TextLayout::Settings& settings, std::vector<TextPiece>& pieces)
{
    // Fonts are asked for in whole pixels, at least 1: size 36 at scale 0.7 is 25.2, so 25.
    const float px = std::max(1.0f, std::round(settings.fontSize * run.sizeScale));
    Font* font = Font::Get(settings.fontStyle, static_cast<int>(px));
    // Without a font the line metrics are estimated from the size, so the text still takes up
    // height although its words have no width.
    const float ascent = font ? float(font->ascent()) : px * 0.8f;
    const float descent = font ? float(-font->descent()) : px * 0.2f;
    const float skip = font ? float(font->lineSkip()) : px * 1.2f;
    if (run.sprite >= 0) {
        const float icon = px * IconScale;
        // The width includes the gap on both sides: at 40 px the icon is 44 and the piece 44 *
        // 1.16 = 51.04. It sits 37.4 above the baseline and 6.6 below.
        pieces.push_back({TextPiece::Icon, "", &run, font, icon * (1.0f + 2.0f * IconGap), icon * 0.85f, icon * 0.15f, skip});
        return;
    }
    size_t pos = 0;
    while (pos < run.text.size()) {
        const char c = run.text[pos];
        if (c == '\n' || c == ' ') {
            const TextPiece::Kind kind = c == '\n' ? TextPiece::Break : TextPiece::Space;
            const float w = kind == TextPiece::Space && font ? float(font->Measure(" ")) : 0.0f;
            pieces.push_back({kind, std::string(1, c), &run, font, w, ascent, descent, skip});
            ++pos;
            continue;
        }
        const size_t end = std::min(run.text.find_first_of(" \n", pos), run.text.size());
        std::string word = run.text.substr(pos, end - pos);
        const float w = font ? float(font->Measure(word)) : 0.0f;
        pieces.push_back({TextPiece::Word, std::move(word), &run, font, w, ascent, descent, skip});
        pos = end;
    }
}

// Greedy wrapping: a word that does not fit starts a new line; spaces at a break vanish.
std::vector<Line> BreakLines(const std::vector<TextPiece>& pieces, float maxWidth)
{
    std::vector<Line> lines(1);
    float pendingSpace = 0.0f;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const TextPiece& piece = pieces[i];
        if (piece.kind == TextPiece::Break) {
            lines.back().end = i;
            // The break itself belongs to neither line, so a newline at the end of the text leaves
            // an empty last line.
            lines.push_back({i + 1, i + 1, 0.0f});
            pendingSpace = 0.0f;
            continue;
        }
        if (piece.kind == TextPiece::Space) {
            pendingSpace += piece.width;
            lines.back().end = i + 1;
            continue;
        }
        const Line& line = lines.back();
        // An empty line takes its word whatever the width, so a word wider than maxWidth overflows
        // instead of wrapping forever. With maxWidth 100, a line of 70, a space of 8 and a word of
        // 25 make 103, and the word moves down.
        if (maxWidth > 0.0f && line.width > 0.0f && line.width + pendingSpace + piece.width > maxWidth) {
            lines.back().end = i;
            lines.push_back({i, i, 0.0f});
            pendingSpace = 0.0f;
        }
        // Fetched again because push_back may have moved the lines.
        Line& current = lines.back();
        // Spaces count only once something follows them on a line that already has width.
        current.width += (current.width > 0.0f ? pendingSpace : 0.0f) + piece.width;
        current.end = i + 1;
        pendingSpace = 0.0f;
    }
    return lines;
}

} // namespace

bool TextLayout::Stale() const { return cacheGeneration != GlyphCache::Generation(); }

bool TextLayout::LastCharacterPosition(Vector2& position) const
{
    if (hasLastCharacter) position = lastCharacter;
    return hasLastCharacter;
}

void TextLayout::Build(std::string_view markup, const Settings& settings)
{
    // Filling the cache can wipe it part-way; a second pass then fits in the fresh pages.
    BuildOnce(markup, settings);
    if (Stale()) BuildOnce(markup, settings);
}

void TextLayout::EmitIcon(const TextPiece& piece, float x, float baseline, const Settings& settings)
{
    // Undoes the gaps added in AddRunPieces: 51.04 / 1.16 is 44 again.
    const float icon = piece.width / (1.0f + 2.0f * IconGap);
    const Rect target{x + icon * IconGap, baseline - piece.ascent, icon, icon};
    // A number past the end of the icon set draws nothing, yet its space is kept and it still
    // counts as the last character.
    if (static_cast<size_t>(piece.run->sprite) < settings.iconSet.size()) {
        const Sprite& sprite = SpriteAtlas::Get(settings.iconSet[piece.run->sprite]);
        // An untinted icon keeps its own colours but fades with the text's alpha.
        const Color tint = piece.run->tint ? piece.run->color : Color::White().WithAlpha(piece.run->color.a);
        quads.push_back({sprite.image, sprite.pixelRect, target, tint});
    }
    lastCharacter = target.center();
    hasLastCharacter = true;
}

void TextLayout::EmitWord(const TextPiece& piece, float x, float baseline, const Settings& settings, std::vector<Quad>& outlines)
{
    Font& font = *piece.font;
    const float top = baseline - font.ascent();
    const GlyphCache::Entry entry = GlyphCache::Get(font, piece.text);
    if (entry.image) {
        quads.push_back({entry.image, entry.pixelRect, {x, top, entry.pixelRect.width, entry.pixelRect.height}, piece.run->color});
    }
    if (settings.outlineWidth > 0) {
        Font* outlined = Font::Get(settings.fontStyle, font.pixelSize(), settings.outlineWidth);
        const GlyphCache::Entry ring = outlined ? GlyphCache::Get(*outlined, piece.text) : GlyphCache::Entry{};
        const float o = static_cast<float>(settings.outlineWidth);
        if (ring.image) {
            // The ring reaches outlineWidth past the letters, so its image starts that much
            // further up and left. Its alpha is multiplied by the text's, so both fade together.
            outlines.push_back({ring.image, ring.pixelRect, {x - o, top - o, ring.pixelRect.width, ring.pixelRect.height},
                                settings.outlineColor.WithAlpha(settings.outlineColor.a * piece.run->color.a)});
        }
    }
    const std::string_view text = piece.text;
    const size_t lastStart = LastCodepointStart(text);
    // The last character's place is found by measuring the word without it, then adding half of
    // its own width.
    const float before = float(font.Measure(text.substr(0, lastStart)));
    const float lastWidth = float(font.Measure(text.substr(lastStart)));
    lastCharacter = {x + before + lastWidth * 0.5f, baseline - piece.ascent * 0.5f};
    hasLastCharacter = true;
}

void TextLayout::BuildOnce(std::string_view markup, const Settings& settings)
{
    // Noted before any glyph is fetched: a wipe during this pass then makes Stale() true, which is
    // what tells Build to run the second pass.
    cacheGeneration = GlyphCache::Generation();
    quads.clear();
    hasLastCharacter = false;
    const std::vector<RichText::Run> runs = RichText::Parse(markup, settings.color);
    std::vector<TextPiece> pieces;
    for (const RichText::Run& run : runs) AddRunPieces(run, settings, pieces);
    const std::vector<Line> lineList = BreakLines(pieces, settings.maxWidth);

    float widest = 0.0f;
    for (const Line& line : lineList) widest = std::max(widest, line.width);
    // With a maxWidth, lines align within that full width even when all of them are shorter.
    const float blockWidth = settings.maxWidth > 0.0f ? settings.maxWidth : widest;
    const float alignShare = settings.alignment == Alignment::Left     ? 0.0f
                             : settings.alignment == Alignment::Center ? 0.5f
                                                                       : 1.0f;
    std::vector<Quad> outlines;
    float top = 0.0f;
    for (const Line& line : lineList) {
        float ascent = 0.0f, descent = 0.0f, skip = 0.0f;
        for (size_t i = line.first; i < line.end; ++i) {
            ascent = std::max(ascent, pieces[i].ascent);
            descent = std::max(descent, pieces[i].descent);
            skip = std::max(skip, pieces[i].lineSkip);
        }
        if (skip == 0.0f) skip = settings.fontSize * 1.2f;  // an empty line still takes its height
        // Spare line height is split evenly above and below: ascent 30, descent 10 and skip 48 put
        // the baseline at top + 34.
        const float baseline = top + ascent + std::max(0.0f, skip - ascent - descent) * 0.5f;
        // A centred line of 120 in a block of 200 starts at 40.
        float x = (blockWidth - line.width) * alignShare;
        bool lineStarted = false;
        for (size_t i = line.first; i < line.end; ++i) {
            const TextPiece& piece = pieces[i];
            if (piece.kind == TextPiece::Space) {
                // Leading spaces are passed over to match BreakLines, which left them out of the
                // width; moving x for them would push the line off its alignment.
                if (lineStarted) x += piece.width;
                continue;
            }
            lineStarted = true;
            if (piece.kind == TextPiece::Icon) EmitIcon(piece, x, baseline, settings);
            if (piece.kind == TextPiece::Word && piece.font) EmitWord(piece, x, baseline, settings, outlines);
            x += piece.width;
        }
        top += skip * settings.lineSpacing;
    }
    // Outlines go under every glyph, or a neighbour's ring would cut into a letter.
    quads.insert(quads.begin(), outlines.begin(), outlines.end());
    lines = static_cast<int>(lineList.size());
    blockSize = {blockWidth, top};
}

} // namespace dh
