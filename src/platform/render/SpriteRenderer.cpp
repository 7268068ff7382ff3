/*
 * Draws one named sprite as a quad placed by the object's transform. The name is resolved only
 * when sprite() is called, and the result is kept until the name or the atlas generation changes.
 * Corners turns it into four world points, which bounds and Draw share, so the visible box matches
 * what is drawn.
 */
#include "platform/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Affine2.h"
#include "platform/render/DrawList.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"

namespace dh {

DH_REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::SetSprite(std::string_view spriteName)
{
    name = spriteName;
    cached = nullptr;
}

const Sprite& SpriteRenderer::sprite() const
{
    // The generation is checked before the pointer is used, because SpriteAtlas::Clear leaves it
    // dangling.
    if (!cached || cachedGeneration != SpriteAtlas::Generation()) {
        cached = &SpriteAtlas::Get(name);
        cachedGeneration = SpriteAtlas::Generation();
    }
    return *cached;
}

Vector2 SpriteRenderer::size() const
{
    const Vector3 scale = transform().lossyScale();
    const Vector2 natural = sprite().worldSize();
    // A negative scale mirrors but still has a positive size: 200 pixels at 100 per unit and scale
    // -1.5 give 3.
    return {natural.x * std::fabs(scale.x), natural.y * std::fabs(scale.y)};
}

void SpriteRenderer::Corners(Vector2 out[4]) const
{
    const Vector2 half = sprite().worldSize() * 0.5f;
    const Affine2 toWorld = Affine2::Of(transform());
    // Counterclockwise from the bottom left in the sprite's own space.
    out[0] = toWorld({-half.x, -half.y});
    out[1] = toWorld({half.x, -half.y});
    out[2] = toWorld({half.x, half.y});
    out[3] = toWorld({-half.x, half.y});
}

Rect SpriteRenderer::bounds() const
{
    // Without a name there is an empty box at the object's position, and no lookup that would log
    // a missing sprite.
    if (name.empty()) return {transform().position().x, transform().position().y, 0.0f, 0.0f};
    Vector2 c[4];
    Corners(c);
    // The box encloses the turned quad: a 2 x 2 sprite at 45 degrees needs about 2.83 each way.
    const Vector2 min{std::min({c[0].x, c[1].x, c[2].x, c[3].x}), std::min({c[0].y, c[1].y, c[2].y, c[3].y})};
    const Vector2 max{std::max({c[0].x, c[1].x, c[2].x, c[3].x}), std::max({c[0].y, c[1].y, c[2].y, c[3].y})};
    return Rect::FromMinMax(min, max);
}

void SpriteRenderer::Draw(DrawList& list) const
{
    if (name.empty() || color.a <= 0.0f) return;
    Vector2 c[4];
    Corners(c);
    list.AddSprite(sprite(), c, color, flipX, flipY);
}

const Image* SpriteRenderer::BatchImage() const { return sprite().image; }

void SpriteRenderer::ReadProperties(PropertyReader& reader)
{
    Renderer::ReadProperties(reader);
    // Starts from the current name, so it stays if Read does not set another.
    std::string spriteText = name;
    reader.Read("sprite", spriteText);
    SetSprite(spriteText);
    reader.Read("color", color);
    reader.Read("flipX", flipX);
    reader.Read("flipY", flipY);
}

} // namespace dh
