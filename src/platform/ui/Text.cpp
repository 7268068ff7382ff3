/*
 * Lays rich text out inside a rect and draws the resulting glyph quads. Drawing and measuring go
 * through layout(), which keeps one built TextLayout and rebuilds it when the visible markup or
 * the settings differ from those it was built with. With autoSize on, a rebuild first searches for
 * a font size that fits the whole text. BlockOrigin then converts from layout space, where y runs
 * down, to the rect's space, where y runs up.
 */
#include "platform/ui/Text.h"

#include <algorithm>

#include "platform/render/Sprite.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/UIPainter.h"

namespace dh {

DH_REGISTER_COMPONENT(Text);

namespace {

// Decides whether the cached layout can be kept: a setting left out of this comparison would not
// cause a rebuild when it changes.
bool SameSettings(const TextLayout::Settings& a, const TextLayout::Settings& b)
{
    return a.fontSize == b.fontSize && a.fontStyle == b.fontStyle && a.color == b.color && a.alignment == b.alignment &&
           a.maxWidth == b.maxWidth && a.outlineWidth == b.outlineWidth && a.outlineColor == b.outlineColor && a.iconSet == b.iconSet;
}

// UTF-8 bytes of the form 10xxxxxx continue a character, so "é" (C3 A9) counts once, by its first
// byte.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

} // namespace

TextLayout::Settings Text::CurrentSettings() const
{
    TextLayout::Settings s;
    s.fontSize = fontSize;
    s.fontStyle = fontStyle;
    // Colour multiplies in at draw time so tweens of it do not lay the text out again.
    s.color = Color::White();
    s.alignment = alignment;
    // The width is part of the settings, so resizing a wrapped rect lays the text out again.
    s.maxWidth = wrapping ? rectTransform().rect().width : 0.0f;
    s.outlineWidth = outlineWidth;
    s.outlineColor = outlineColor;
    s.iconSet = iconSet;
    return s;
}

// Cuts the text after maxVisibleCharacters, copying tags whole without counting them, except
// sprites, which count as one. "<b>Hi</b>" with a limit of 1 gives "<b>H", so a tag may be left
// open. A '<' with no '>' after it is treated as an ordinary character.
std::string Text::VisibleMarkup() const
{
    if (maxVisibleCharacters < 0) return text;
    std::string out;
    int shown = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            const size_t close = text.find('>', i);
            if (close != std::string::npos) {
                const bool icon = text.compare(i, 8, "<sprite=") == 0;
                if (icon && shown >= maxVisibleCharacters) break;
                out.append(text, i, close - i + 1);
                if (icon) ++shown;
                // The loop's own increment then steps past the '>'.
                i = close;
                continue;
            }
        }
        if (!IsContinuationByte(text[i])) {
            // Checked only at the first byte of a character, so the last one shown still gets its
            // remaining bytes.
            if (shown >= maxVisibleCharacters) break;
            ++shown;
        }
        out += text[i];
    }
    return out;
}

// Wrapped layouts report the wrap width as theirs, so a word longer than the line only
// shows in how far its glyphs reach.
static bool Exceeds(const TextLayout& layout, const Rect& area)
{
    float left = 0.0f, right = 0.0f;
    for (const TextLayout::Quad& quad : layout.Quads()) {
        left = std::min(left, quad.target.x);
        right = std::max(right, quad.target.xMax());
    }
    const float width = std::max(layout.size().x, right - left);
    // Half a pixel of slack is allowed: in a rect 200 wide, 200.4 still fits and 200.6 does not.
    return width > area.width + 0.5f || layout.size().y > area.height + 0.5f;
}

// The largest size from fontSize down that fits the whole text (not only the characters a
// typewriter shows yet, so the size holds while it types).
float Text::FittedFontSize(TextLayout::Settings settings) const
{
    const Rect area = rectTransform().rect();
    TextLayout trial;
    trial.Build(text, settings);
    // Shrinks by 8% a step: 48, 44.16, 40.63 and so on, with the last step clamped to fontSizeMin.
    // The text may still not fit at that size. A fontSize already at or below the minimum is
    // returned unchanged.
    while (Exceeds(trial, area) && settings.fontSize > fontSizeMin) {
        settings.fontSize = std::max(fontSizeMin, settings.fontSize * 0.92f);
        trial.Build(text, settings);
    }
    return settings.fontSize;
}

// Returns a reference to the member, whose contents change with the next rebuild.
const TextLayout& Text::layout()
{
    TextLayout::Settings settings = CurrentSettings();
    const std::string markup = VisibleMarkup();
    const bool sameRequest = hasLayout && markup == builtMarkup && builtRequestedSize == settings.fontSize &&
                             builtAutoSize == autoSize && builtFontSizeMin == fontSizeMin;
    if (sameRequest && !built.Stale()) {
        TextLayout::Settings shown = settings;
        // The built size may be the shrunken one, so it is put in before comparing; the requested
        // size was already compared above. Otherwise text fitted from 48 to 40.63 would be rebuilt
        // on every call.
        shown.fontSize = builtSettings.fontSize;
        if (SameSettings(shown, builtSettings)) return built;
    }
    // Remembered before the fitting below overwrites settings.fontSize.
    builtRequestedSize = settings.fontSize;
    builtAutoSize = autoSize;
    builtFontSizeMin = fontSizeMin;
    if (autoSize) settings.fontSize = FittedFontSize(settings);
    built.Build(markup, settings);
    builtMarkup = markup;
    builtSettings = settings;
    hasLayout = true;
    return built;
}

Vector2 Text::preferredSize() { return layout().size(); }

float Text::shownFontSize()
{
    // Brings builtSettings up to date before it is read.
    layout();
    return builtSettings.fontSize;
}

// Builds the full text separately, because the cached layout may hold only the part a typewriter
// has revealed.
bool Text::Overflows()
{
    TextLayout::Settings settings = CurrentSettings();
    settings.fontSize = shownFontSize();
    TextLayout whole;
    whole.Build(text, settings);
    return Exceeds(whole, rectTransform().rect());
}

// Layout pixels run from the block's top-left, y down; the block sits in the rect by the
// alignment (wrapping lines already align inside the rect's width).
Vector2 Text::BlockOrigin()
{
    const Vector2 size = layout().size();
    const Rect area = rectTransform().rect();
    float left = area.x;
    if (!wrapping || size.x > area.width) {
        // An unwrapped block 120 wide in a rect from -100 to 100 starts at -60. A block wider than
        // the rect sticks out equally on both sides.
        if (alignment == TextLayout::Alignment::Center) left = area.x + (area.width - size.x) * 0.5f;
        if (alignment == TextLayout::Alignment::Right) left = area.xMax() - size.x;
    }
    float top = area.yMax();
    // With the rect's top at 50, height 100 and a block 40 high, top becomes 20 and the block
    // spans 20 to -20.
    if (verticalAlignment == VerticalAlignment::Middle) top = area.yMax() - (area.height - size.y) * 0.5f;
    if (verticalAlignment == VerticalAlignment::Bottom) top = area.y + size.y;
    return {left, top};
}

// Refers to the last character currently shown; position is left untouched when there is none.
bool Text::LastCharacterLocalPosition(Vector2& position)
{
    Vector2 centre;
    if (!layout().LastCharacterPosition(centre)) return false;
    const Vector2 origin = BlockOrigin();
    position = {origin.x + centre.x, origin.y - centre.y};
    return true;
}

void Text::Draw(UIPainter& painter)
{
    const TextLayout& l = layout();
    const Vector2 origin = BlockOrigin();
    const float left = origin.x;
    const float top = origin.y;
    for (const TextLayout::Quad& q : l.Quads()) {
        if (!q.image) continue;
        Sprite page;
        page.image = q.image;
        page.pixelRect = q.source;
        // The target's y is its upper edge measured downwards, while Rect wants the lower edge:
        // with top 20, y 4 and height 30, the quad starts at -14.
        const Rect local{left + q.target.x, top - q.target.y - q.target.height, q.target.width, q.target.height};
        const Color c = DrawColor();
        // The layout was built with white as its base colour, so the element's colour and tint
        // come in here.
        const Color tinted{q.color.r * c.r, q.color.g * c.g, q.color.b * c.b, q.color.a * c.a};
        painter.Quad(rectTransform(), local, &page, {0, 0, 1, 1}, tinted);
    }
}

// fontStyle and maxVisibleCharacters are not read here and keep the values set in code.
void Text::ReadProperties(PropertyReader& reader)
{
    Graphic::ReadProperties(reader);
    reader.Read("text", text);
    reader.Read("fontSize", fontSize);
    reader.ReadEnum("alignment", alignment);
    reader.ReadEnum("verticalAlignment", verticalAlignment);
    reader.Read("wrapping", wrapping);
    reader.Read("outlineWidth", outlineWidth);
    reader.Read("outlineColor", outlineColor);
    reader.Read("autoSize", autoSize);
    reader.Read("fontSizeMin", fontSizeMin);
    reader.Read("iconSet", iconSet);
}

} // namespace dh
