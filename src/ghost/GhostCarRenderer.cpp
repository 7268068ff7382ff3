/*
 * Draws a car's pictures at a given pose as tinted sprites. SetLook takes the parts and measures
 * how far they can reach from the body; SetPose then only moves them. Draw places each part in the
 * frame of the body or of its wheel, and bounds uses the measured reach around the body's centre.
 */
#include "ghost/GhostCarRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/render/DrawList.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteAtlas.h"

namespace dh {

namespace {

Vector2 Rotated(Vector2 v, float degrees)
{
    const float radians = degrees * (std::numbers::pi_v<float> / 180.0f);
    const float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

} // namespace

void GhostCarRenderer::SetLook(GhostLook newLook)
{
    look = std::move(newLook);
    // Emptied so that a new look with as many parts as the old one still fetches its own sprites;
    // SpriteOf compares only the count and the atlas generation.
    sprites.clear();
    reach = 0.0f;
    for (size_t i = 0; i < look.parts.size(); ++i) {
        const GhostLook::Part& part = look.parts[i];
        const Vector2 half = Vector2::Scale(SpriteOf(i).worldSize(), part.scale) * 0.5f;
        // Wheels sit within the body's reach of its centre; a wheel's own picture adds its size.
        reach = std::max(reach, part.offset.Magnitude() + half.Magnitude() + (part.wheel >= 0 ? 2.0f : 0.0f));
    }
}

const Sprite& GhostCarRenderer::SpriteOf(size_t part) const
{
    // The pointers are kept between frames and all fetched again once the atlas generation
    // changes, as they belong to the atlas.
    if (sprites.size() != look.parts.size() || spritesGeneration != SpriteAtlas::Generation()) {
        sprites.resize(look.parts.size());
        for (size_t i = 0; i < look.parts.size(); ++i) sprites[i] = &SpriteAtlas::Get(look.parts[i].sprite);
        spritesGeneration = SpriteAtlas::Generation();
    }
    return *sprites[part];
}

Rect GhostCarRenderer::bounds() const
{
    const Vector2 centre = pose.body.position;
    // A square around the body, so it holds whatever way the car is turned.
    return Rect::FromMinMax(centre - Vector2{reach, reach}, centre + Vector2{reach, reach});
}

void GhostCarRenderer::Draw(DrawList& list) const
{
    if (color.a <= 0.0f) return;
    for (size_t i = 0; i < look.parts.size(); ++i) {
        const GhostLook::Part& part = look.parts[i];
        // The pose has no entry for such a wheel, and indexing it would read past the array.
        if (part.wheel >= static_cast<int>(GhostPose::kMaxWheels)) continue;
        const GhostPart& frame = part.wheel < 0 ? pose.body : pose.wheels[static_cast<size_t>(part.wheel)];
        const Sprite& sprite = SpriteOf(i);
        const Vector2 half = Vector2::Scale(sprite.worldSize(), part.scale) * 0.5f;
        // The offset turns with the frame alone; the part's own angle turns only the picture about
        // its centre.
        const Vector2 centre = frame.position + Rotated(part.offset, frame.angle);
        const float angle = frame.angle + part.angle;
        const Vector2 right = Rotated({half.x, 0.0f}, angle), up = Rotated({0.0f, half.y}, angle);
        const Vector2 corners[4] = {centre - right - up, centre + right - up, centre + right + up, centre - right + up};
        list.AddSprite(sprite, corners, color);
    }
}

// The first part's image stands for the whole car.
const Image* GhostCarRenderer::BatchImage() const { return look.parts.empty() ? nullptr : SpriteOf(0).image; }

} // namespace dh
