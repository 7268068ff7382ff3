#pragma once
#include "platform/math/Vector2.h"
#include "run/LevelPlaceholder.h"

namespace dh {

class Water2D;

// A pool: how much it slows the car and the car's gravity scale inside it; `size` is the
// pool's width and depth below its surface (the object's position). Its moving surface
// runs only while the car is near; meanwhile a still picture stands in.
class Water : public LevelPlaceholder {
public:
    void ReadProperties(PropertyReader& reader) override;
    LevelLook Look() const override;
    void Awake() override;

    void SetSurfaceActive(bool active);
    Water2D* Surface() const { return surface; }

    float slowdownForce = 0.1f;
    float gravityScale = 2.0f;
    Vector2 size{8.0f, 2.0f};

private:
    Water2D* surface = nullptr;
    GameObject* stillPicture = nullptr;
};

} // namespace dh
