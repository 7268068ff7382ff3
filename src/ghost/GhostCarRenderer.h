#pragma once
#include <cstdint>
#include <vector>

#include "ghost/GhostLook.h"
#include "ghost/GhostPose.h"
#include "platform/math/Color.h"
#include "platform/render/Renderer.h"

namespace dh {

struct Sprite;

// Draws a car's pictures at a pose, translucent and tinted. It has no body or collider:
// nothing in the world can meet it.
class GhostCarRenderer : public Renderer {
public:
    // Pale blue and see-through, so it never reads as the player's car.
    Color color{0.62f, 0.86f, 1.0f, 0.5f};

    void SetLook(GhostLook look);
    void SetPose(const GhostPose& at) { pose = at; }
    const GhostPose& Pose() const { return pose; }

    Rect bounds() const override;
    void Draw(DrawList& list) const override;
    const Image* BatchImage() const override;

private:
    const Sprite& SpriteOf(size_t part) const;

    GhostLook look;
    GhostPose pose;
    float reach = 0.0f;  // the farthest a picture corner sits from the body's centre
    mutable std::vector<const Sprite*> sprites;
    mutable uint32_t spritesGeneration = 0;
};

} // namespace dh
