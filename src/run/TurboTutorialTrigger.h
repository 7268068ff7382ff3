#pragma once
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace dh {

// The tutorial area before the climb where the turbo helps: the first body to enter it
// slows the game down, shows the turbo button and points at it. Fires once.
class TurboTutorialTrigger : public Component {
public:
    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;
    void OnTriggerEnter2D(Collider2D& other) override;

    bool triggered = false;
    Vector2 size{2.0f, 2.0f};
};

} // namespace dh
