/*
 * Draws a sprite into the element's rect by splitting it into quads, or a triangle fan, whose
 * texture coordinates match the area each one covers. Draw first fits the area to the sprite's
 * aspect if asked, then hands it to one drawing method. A dissolve takes precedence over the image
 * type. The methods work in the rect's local space with uv from 0 to 1, and UIPainter turns these
 * into screen positions and image coordinates.
 */
#include "platform/ui/UIImage.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/math/Mathf.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/UIPainter.h"

namespace dh {

DH_REGISTER_COMPONENT(UIImage);

namespace {

constexpr Rect WholeUv{0.0f, 0.0f, 1.0f, 1.0f};
// Cells per side, so a dissolving image takes up to 144 quads.
constexpr int DissolveCells = 12;

// A fixed per-cell threshold, so the same cells go first at every amount.
float CellThreshold(int x, int y)
{
    // Unsigned arithmetic wraps on overflow, which the mixing relies on. The low 16 bits become a
    // value from 0 to 1; cell (0, 0) hashes to 0 and so disappears at any amount above zero.
    uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u;
    h = (h ^ (h >> 13)) * 0x5bd1e995u;
    return static_cast<float>((h ^ (h >> 15)) & 0xFFFF) / 65535.0f;
}

} // namespace

void UIImage::SetSprite(std::string_view name) { sprite = name.empty() ? nullptr : &SpriteAtlas::Get(name); }

void UIImage::SetNativeSize()
{
    if (sprite) rectTransform().sizeDelta = {sprite->pixelRect.width, sprite->pixelRect.height};
}

// Returns the largest centred area with the sprite's proportions. A 200 by 100 sprite in a 300 by
// 100 rect gets width 200, inset 50 on each side; in a 100 by 100 rect it gets height 50, inset
// 25. Without a sprite, or with a zero height that would break the divisions, the full rect is
// used.
Rect UIImage::AspectArea() const
{
    const Rect area = rectTransform().rect();
    if (!preserveAspect || !sprite || sprite->pixelRect.height <= 0.0f || area.height <= 0.0f) return area;
    const float spriteAspect = sprite->pixelRect.width / sprite->pixelRect.height;
    if (area.width / area.height > spriteAspect) {
        const float w = area.height * spriteAspect;
        return {area.x + (area.width - w) * 0.5f, area.y, w, area.height};
    }
    const float h = area.width / spriteAspect;
    return {area.x, area.y + (area.height - h) * 0.5f, area.width, h};
}

void UIImage::Draw(UIPainter& painter)
{
    const Rect area = AspectArea();
    // While dissolving, a sliced or filled image is drawn as a plain stretched one. A sliced image
    // without a sprite or border falls through to DrawSimple.
    if (dissolveAmount > 0.0f) {
        DrawDissolved(painter, area);
    } else if (type == Type::Sliced && sprite && border > 0.0f) {
        DrawSliced(painter, area);
    } else if (type == Type::Filled) {
        DrawFilled(painter, area);
    } else {
        DrawSimple(painter, area);
    }
}

void UIImage::DrawSimple(UIPainter& painter, const Rect& area) { painter.Quad(rectTransform(), area, sprite, WholeUv, DrawColor()); }

void UIImage::DrawSliced(UIPainter& painter, const Rect& area)
{
    // At least 1, because both are divisors below.
    const float sw = std::max(sprite->pixelRect.width, 1.0f), sh = std::max(sprite->pixelRect.height, 1.0f);
    // Corners shrink together when the rect is smaller than two borders.
    const float b = std::min({border, area.width * 0.5f, area.height * 0.5f});
    const float xs[4] = {area.x, area.x + b, area.xMax() - b, area.xMax()};
    const float ys[4] = {area.y, area.y + b, area.yMax() - b, area.yMax()};
    // The texture cuts use the full border even when the drawn corner b is smaller, so a corner is
    // scaled down rather than cropped. With a border of 20 on a 100 pixel sprite the cuts are 0.2
    // and 0.8; in a rect 30 wide, b is 15.
    const float us[4] = {0.0f, border / sw, 1.0f - border / sw, 1.0f};
    const float vs[4] = {0.0f, border / sh, 1.0f - border / sh, 1.0f};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const Rect local{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            // The middle strip has no width or height once two corners fill the rect.
            if (local.width <= 0.0f || local.height <= 0.0f) continue;
            const Rect uv{us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]};
            painter.Quad(rectTransform(), local, sprite, uv, DrawColor());
        }
    }
}

void UIImage::DrawFilled(UIPainter& painter, const Rect& area)
{
    const float fill = Mathf::Clamp01(fillAmount);
    if (fill <= 0.0f) return;
    switch (fillMethod) {
    case FillMethod::Horizontal:
        // Position and uv shrink by the same fraction, so the sprite is uncovered from the left
        // instead of squeezed.
        painter.Quad(rectTransform(), {area.x, area.y, area.width * fill, area.height}, sprite, {0, 0, fill, 1}, DrawColor());
        break;
    case FillMethod::Vertical:
        painter.Quad(rectTransform(), {area.x, area.y, area.width, area.height * fill}, sprite, {0, 0, 1, fill}, DrawColor());
        break;
    case FillMethod::Radial360:
        DrawRadial(painter, area);
        break;
    }
}

void UIImage::DrawRadial(UIPainter& painter, const Rect& area)
{
    // A pie from the top, clockwise, traced on the rect's outline so corners stay square.
    const float fill = Mathf::Clamp01(fillAmount);
    // A full circle gets 64 segments and a half 32, with at least 2 for a thin slice.
    const int steps = std::max(2, static_cast<int>(std::ceil(fill * 64.0f)));
    const Vector2 centre = area.center();
    // The centre must come first, since Fan joins each triangle to point 0.
    std::vector<Vector2> points{rectTransform().TransformPoint(centre)};
    std::vector<Vector2> uvs{{0.5f, 0.5f}};
    for (int i = 0; i <= steps; ++i) {
        // Starts at 90 degrees and decreases, which is clockwise with y up. A fill of 0.25 ends at
        // 0 degrees, covering the top right quarter.
        const float angle = Mathf::PI * 0.5f - fill * 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(steps);
        const Vector2 dir{std::cos(angle), std::sin(angle)};
        // Stretches the direction until its longer component is 1, putting the point on the edge
        // of a square. At 45 degrees both components are about 0.707, reach is about 1.414 and uv
        // becomes (1, 1), the corner.
        const float reach = 1.0f / std::max(std::fabs(dir.x), std::fabs(dir.y));
        const Vector2 uv{0.5f + 0.5f * dir.x * reach, 0.5f + 0.5f * dir.y * reach};
        points.push_back(rectTransform().TransformPoint({area.x + uv.x * area.width, area.y + uv.y * area.height}));
        uvs.push_back(uv);
    }
    painter.Fan(points.data(), uvs.data(), static_cast<int>(points.size()), sprite, DrawColor());
}

void UIImage::DrawDissolved(UIPainter& painter, const Rect& area)
{
    const float amount = Mathf::Clamp01(dissolveAmount);
    const float cw = area.width / DissolveCells, ch = area.height / DissolveCells;
    for (int y = 0; y < DissolveCells; ++y) {
        for (int x = 0; x < DissolveCells; ++x) {
            // A cell goes once the amount passes its threshold, so raising the amount only removes
            // more cells.
            if (CellThreshold(x, y) < amount) continue;
            const Rect local{area.x + x * cw, area.y + y * ch, cw, ch};
            // The same grid fractions as the local rect keep the surviving cells' picture in
            // place.
            const Rect uv{static_cast<float>(x) / DissolveCells, static_cast<float>(y) / DissolveCells, 1.0f / DissolveCells,
                          1.0f / DissolveCells};
            painter.Quad(rectTransform(), local, sprite, uv, DrawColor());
        }
    }
}

void UIImage::ReadProperties(PropertyReader& reader)
{
    Graphic::ReadProperties(reader);
    std::string spriteName;
    reader.Read("sprite", spriteName);
    // A missing or empty name keeps the sprite already set.
    if (!spriteName.empty()) SetSprite(spriteName);
    // "type" names the component in scene files, so the image type is "imageType".
    reader.ReadEnum("imageType", type);
    reader.ReadEnum("fillMethod", fillMethod);
    reader.Read("fillAmount", fillAmount);
    reader.Read("preserveAspect", preserveAspect);
    reader.Read("border", border);
    reader.Read("dissolveAmount", dissolveAmount);
}

} // namespace dh
