#pragma once
#include "platform/math/Vector2.h"
#include "run/LevelPlaceholder.h"

namespace dh {

// A pool: how much it slows the car and the car's gravity scale inside it; `size` is the
// pool's width and depth below its surface (the object's position).
class Water : public LevelPlaceholder {
public:
    void ReadProperties(PropertyReader& reader) override;
    LevelLook Look() const override;

    float slowdownForce = 0.1f;
    float gravityScale = 2.0f;
    Vector2 size{8.0f, 2.0f};
};

} // namespace dh
