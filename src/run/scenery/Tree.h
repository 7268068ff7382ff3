#pragma once
#include "platform/math/Vector2.h"
#include "run/LevelPlaceholder.h"

namespace dh {

// A trunk held to its base by a joint: the car tips it over, or snaps it free when it hits
// below the break point (local to the tree).
class Tree : public LevelPlaceholder {
public:
    void ReadProperties(PropertyReader& reader) override;
    LevelLook Look() const override;

    Vector2 breakPoint{0.0f, 1.5f};
    float height = 6.0f;
};

} // namespace dh
