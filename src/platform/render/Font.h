#pragma once
#include <string>
#include <string_view>

struct _TTF_Font;

namespace dh {

// One face at one pixel size (and outline thickness), shaped by SDL_ttf with HarfBuzz.
// Fonts come from Get(); a face that cannot be opened is logged once and Get returns null,
// so text is skipped rather than crashing.
class Font {
public:
    enum class Style { Regular, Bold };

    static Font* Get(Style style, int pixelSize, int outline = 0);
    // The asset a face is read from; by default the packaged DejaVu Sans (fonts/).
    static void SetFaceFile(Style style, std::string path);
    // Closes every open font (tests, shutdown).
    static void CloseAll();

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    int pixelSize() const { return size; }
    int ascent() const;
    int descent() const;  // negative, below the baseline
    int lineSkip() const;
    // Width of shaped text in pixels.
    int Measure(std::string_view utf8);
    // Picks the shaping script from the text's letters (Cyrillic or Latin).
    void UseScriptOf(std::string_view utf8);
    _TTF_Font* handle() const { return font; }
    // Distinguishes fonts in caches.
    int id() const { return fontId; }

private:
    Font(_TTF_Font* opened, int pixelSize, int id);

    _TTF_Font* font;
    int size;
    int fontId;
    enum class Script { Unset, Latin, Cyrillic };
    Script script = Script::Unset;
};

} // namespace dh
