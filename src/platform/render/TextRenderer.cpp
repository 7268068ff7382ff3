/*
 * Keeps a text layout up to date on demand and maps its pixels into the world through the pivot,
 * the scale and the object's transform. Drawing, bounds, batching and the last character's
 * position all go through layout(), which rebuilds only when the text, the settings or the glyph
 * cache changed. Fields can therefore be set freely between frames without telling the renderer.
 */
#include "platform/render/TextRenderer.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/render/Affine2.h"
#include "platform/render/DrawList.h"
#include "platform/render/Image.h"
#include "platform/render/Sprite.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"

namespace dh {

DH_REGISTER_COMPONENT(TextRenderer);

namespace {

// Compares field by field: a setting missing here could change without the text being laid out
// again.
bool SameSettings(const TextLayout::Settings& a, const TextLayout::Settings& b)
{
    return a.fontSize == b.fontSize && a.fontStyle == b.fontStyle && a.color == b.color && a.alignment == b.alignment &&
           a.maxWidth == b.maxWidth && a.lineSpacing == b.lineSpacing && a.outlineWidth == b.outlineWidth &&
           a.outlineColor == b.outlineColor && a.iconSet == b.iconSet;
}

} // namespace

const TextLayout& TextRenderer::layout() const
{
    // hasLayout forces the first build, since an empty text with default settings would otherwise
    // match the initial copies.
    if (!hasLayout || built.Stale() || builtText != text || !SameSettings(builtSettings, settings)) {
        built.Build(text, settings);
        builtText = text;
        builtSettings = settings;
        hasLayout = true;
    }
    return built;
}

// Reads the size from built directly, so callers must have gone through layout() first. The y axis
// flips: with a block of 200 by 100, a centred pivot and 100 pixels per unit, layout pixel (0, 0)
// becomes local (-1, 0.5).
Vector2 TextRenderer::ToWorld(Vector2 layoutPixel) const
{
    const Vector2 size = built.size();
    const Vector2 local{(layoutPixel.x - pivot.x * size.x) / pixelsPerUnit, ((1.0f - pivot.y) * size.y - layoutPixel.y) / pixelsPerUnit};
    return Affine2::Of(transform())(local);
}

bool TextRenderer::LastCharacterWorldPosition(Vector2& position) const
{
    Vector2 pixel;
    if (!layout().LastCharacterPosition(pixel)) return false;
    position = ToWorld(pixel);
    return true;
}

Rect TextRenderer::bounds() const
{
    const Vector2 size = layout().size();
    // All four corners are needed because a rotated object can have any of them as its extreme.
    const Vector2 c[4] = {ToWorld({0.0f, 0.0f}), ToWorld({size.x, 0.0f}), ToWorld({size.x, size.y}), ToWorld({0.0f, size.y})};
    const Vector2 lo{std::min({c[0].x, c[1].x, c[2].x, c[3].x}), std::min({c[0].y, c[1].y, c[2].y, c[3].y})};
    const Vector2 hi{std::max({c[0].x, c[1].x, c[2].x, c[3].x}), std::max({c[0].y, c[1].y, c[2].y, c[3].y})};
    return Rect::FromMinMax(lo, hi);
}

void TextRenderer::Draw(DrawList& list) const
{
    for (const TextLayout::Quad& quad : layout().Quads()) {
        const Rect& t = quad.target;
        // Layout rows grow downwards: the quad's bottom-left is at (x, yMax).
        const Vector2 corners[4] = {ToWorld({t.x, t.yMax()}), ToWorld({t.xMax(), t.yMax()}), ToWorld({t.xMax(), t.y}),
                                    ToWorld({t.x, t.y})};
        // Wraps the quad's image region as a temporary sprite so that text can go through
        // AddSprite.
        const Sprite region{"", quad.image, quad.source, pixelsPerUnit, false};
        list.AddSprite(region, corners, quad.color);
    }
}

const Image* TextRenderer::BatchImage() const
{
    const auto& quads = layout().Quads();
    // Outlines stand at the front of the list, so the last quad is a glyph or an icon whenever
    // there is one.
    return quads.empty() ? nullptr : quads.back().image;
}

void TextRenderer::ReadProperties(PropertyReader& reader)
{
    Renderer::ReadProperties(reader);
    reader.Read("text", text);
    reader.Read("fontSize", settings.fontSize);
    // Starts from the current style, so the style survives if Read leaves the flag alone.
    bool bold = settings.fontStyle == Font::Style::Bold;
    reader.Read("bold", bold);
    settings.fontStyle = bold ? Font::Style::Bold : Font::Style::Regular;
    reader.Read("color", settings.color);
    reader.Read("maxWidth", settings.maxWidth);
    reader.Read("lineSpacing", settings.lineSpacing);
    reader.Read("outlineWidth", settings.outlineWidth);
    reader.Read("outlineColor", settings.outlineColor);
    reader.Read("iconSet", settings.iconSet);
    reader.Read("pixelsPerUnit", pixelsPerUnit);
    reader.Read("pivot", pivot);
    if (const auto* raw = reader.Raw("alignment")) {
        const std::string name = raw->is_string() ? raw->get<std::string>() : "";
        if (name == "left") {
            settings.alignment = TextLayout::Alignment::Left;
        } else if (name == "center") {
            settings.alignment = TextLayout::Alignment::Center;
        } else if (name == "right") {
            settings.alignment = TextLayout::Alignment::Right;
        } else {
            reader.Error("alignment must be \"left\", \"center\" or \"right\"");
        }
    }
}

} // namespace dh
