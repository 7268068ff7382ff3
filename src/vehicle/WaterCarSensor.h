#pragma once
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace dh {

class Water;

// The wider area around a pool that switches its simulated surface on while the car is near.
class WaterCarSensor : public Component {
public:
    void ReadProperties(PropertyReader& reader) override;

    Water* water = nullptr;
    Vector2 size{20.0f, 8.0f};
};

} // namespace dh
