#pragma once
#include "platform/scene/Component.h"

namespace dh {

// Keeps the object turned towards endPoint (its up axis across the line to it).
class StretchImageToPoint : public Component {
public:
    Transform* endPoint = nullptr;

    // Degrees of (to - from) plus a quarter turn.
    static float AngleTowards(Vector2 from, Vector2 to);
    void Update() override;
    void ReadProperties(PropertyReader& reader) override;
};

} // namespace dh
