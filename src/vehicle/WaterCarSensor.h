#pragma once
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace dh {

class Water;

// The wider area around a pool that runs its moving surface only while the car is near.
class WaterCarSensor : public Component {
public:
    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;
    void Start() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;

    Water* water = nullptr;
    Vector2 size{20.0f, 8.0f};

private:
    int carCollidersInside = 0;
};

} // namespace dh
