#pragma once
#include <string>
#include <vector>

#include "platform/render/TextLayout.h"
#include "platform/ui/Graphic.h"

namespace dh {

// Rich text in the interface, laid out inside its rect (wrapped to its width when wrapping
// is on) and placed in it by the alignment; bold white with a dark outline by default.
class Text : public Graphic {
public:
    enum class VerticalAlignment { Top, Middle, Bottom };

    std::string text;
    float fontSize = 48.0f;
    Font::Style fontStyle = Font::Style::Bold;
    TextLayout::Alignment alignment = TextLayout::Alignment::Center;
    VerticalAlignment verticalAlignment = VerticalAlignment::Middle;
    bool wrapping = true;
    int outlineWidth = 3;
    Color outlineColor = Color::FromHex(0x1E140E);
    // Characters shown from the start (icons count as one); -1 shows all.
    int maxVisibleCharacters = -1;
    // Shrinks the font (down to fontSizeMin) until the whole text fits the rect.
    bool autoSize = false;
    float fontSizeMin = 24.0f;
    // Pictures for <sprite=N>, N indexing this list (coin and gem unless a label says else).
    std::vector<std::string> iconSet = TextLayout::DefaultIcons();

    // Layout of the current text, rebuilt when anything that shapes it changed.
    const TextLayout& layout();
    Vector2 preferredSize();
    // Centre of the last character or icon in the rect's own space; false for empty text.
    bool LastCharacterLocalPosition(Vector2& position);
    // The size the text is drawn at (below fontSize when autoSize shrank it).
    float shownFontSize();
    // True when the whole text, at the size it is drawn, does not fit inside the rect.
    bool Overflows();

    void Draw(UIPainter& painter) override;
    void ReadProperties(PropertyReader& reader) override;

private:
    Vector2 BlockOrigin();
    TextLayout::Settings CurrentSettings() const;
    std::string VisibleMarkup() const;
    float FittedFontSize(TextLayout::Settings settings) const;

    TextLayout built;
    std::string builtMarkup;
    TextLayout::Settings builtSettings;
    float builtRequestedSize = 0.0f;
    bool builtAutoSize = false;
    float builtFontSizeMin = 0.0f;
    bool hasLayout = false;
};

} // namespace dh
