#pragma once
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace dh {

class HangingZombie;

// The area before a hanging zombie: the first body to enter uses it up, and only the car
// makes the zombie drop.
class HangingZombieTrigger : public Component {
public:
    HangingZombie* hangingZombie = nullptr;
    Vector2 size{2.0f, 2.0f};
    bool entered = false;

    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;
    void OnTriggerEnter2D(Collider2D& other) override;
};

} // namespace dh
