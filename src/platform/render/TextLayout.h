#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/render/Font.h"

namespace dh {

class Image;
struct TextPiece;

// Lays out a rich text into textured quads in pixels (origin at the top-left of the text
// block, y down): words shaped through the glyph cache, icons from the label's icon set,
// greedy wrapping at spaces, alignment per line, an optional dark outline behind the glyphs.
// World text and the interface's Text both draw from it.
class TextLayout {
public:
    enum class Alignment { Left, Center, Right };

    struct Settings {
        float fontSize = 36.0f;  // pixels
        Font::Style fontStyle = Font::Style::Regular;
        Color color = Color::White();
        Alignment alignment = Alignment::Left;
        float maxWidth = 0.0f;   // 0: one line per newline, no wrapping
        float lineSpacing = 1.0f;
        int outlineWidth = 0;    // pixels
        Color outlineColor = Color::FromHex(0x2B1D14);
        // Sprite names for <sprite=N>; by default 0 is the coin and 1 the gem.
        std::vector<std::string> iconSet = DefaultIcons();
    };

    struct Quad {
        const Image* image;
        Rect source;  // pixels in the image, top-left origin
        Rect target;  // pixels in the layout, top-left origin
        Color color;
    };

    static std::vector<std::string> DefaultIcons() { return {"icons/coin", "icons/gem"}; }

    void Build(std::string_view markup, const Settings& settings);
    // True when the glyph cache was refilled since Build (lay out again before drawing).
    bool Stale() const;

    const std::vector<Quad>& Quads() const { return quads; }
    Vector2 size() const { return blockSize; }
    int lineCount() const { return lines; }
    // Centre of the last character or icon drawn, in layout pixels; false for empty text.
    bool LastCharacterPosition(Vector2& position) const;

private:
    void BuildOnce(std::string_view markup, const Settings& settings);
    void EmitIcon(const TextPiece& piece, float x, float baseline, const Settings& settings);
    void EmitWord(const TextPiece& piece, float x, float baseline, const Settings& settings, std::vector<Quad>& outlines);

    std::vector<Quad> quads;
    Vector2 blockSize;
    Vector2 lastCharacter;
    bool hasLastCharacter = false;
    int lines = 0;
    uint32_t cacheGeneration = 0;
};

} // namespace dh
