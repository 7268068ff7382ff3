#pragma once
#include "platform/math/Vector2.h"
#include "run/LevelPlaceholder.h"

namespace dh {

// A platform hanging above the road; a marker without behaviour of its own.
class HangingPlatform : public LevelPlaceholder {
public:
    void ReadProperties(PropertyReader& reader) override;
    LevelLook Look() const override;

    Vector2 size{4.0f, 0.5f};
};

} // namespace dh
