#pragma once
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace dh {

// The jet area next to a geyser: zombies entering it are thrown up without paying.
class GeyserZombieKill : public Component {
public:
    float force = 10000.0f;
    Vector2 size{1.5f, 5.0f};

    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;
    void OnTriggerEnter2D(Collider2D& other) override;
};

} // namespace dh
