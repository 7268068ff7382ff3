#pragma once
#include <string>
#include <string_view>

#include "platform/math/Color.h"
#include "platform/render/Renderer.h"

namespace dh {

struct Sprite;

// Draws one atlas sprite centred on its object, sized by the sprite's pixels per unit and the
// object's scale, tinted by color (alpha included).
class SpriteRenderer : public Renderer {
public:
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;

    // "<atlas>/<name>", e.g. "props/crate"; an unknown name draws the placeholder, an empty
    // one nothing.
    void SetSprite(std::string_view name);
    const std::string& spriteName() const { return name; }
    const Sprite& sprite() const;
    // Drawn size in world units (sprite size times the object's scale).
    Vector2 size() const;

    Rect bounds() const override;
    void Draw(DrawList& list) const override;
    const Image* BatchImage() const override;
    void ReadProperties(PropertyReader& reader) override;

private:
    void Corners(Vector2 out[4]) const;

    std::string name;
    mutable const Sprite* cached = nullptr;
    mutable uint32_t cachedGeneration = 0;
};

} // namespace dh
