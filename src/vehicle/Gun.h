#pragma once
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace dh {

class BoxCollider2D;
class SpriteRenderer;
class Zombie;

// The car's roof gun: every zombie that enters its sensing area in front of the car is
// shot while bullets last; the last bullet switches the gun off for the run.
class Gun : public Component {
public:
    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;
    void OnTriggerEnter2D(Collider2D& other) override;

    int bullets = 0;
    BoxCollider2D* gunTrigger = nullptr;
    SpriteRenderer* muzzleFlash = nullptr;
    // The sensing area in the gun's space, made when the template has none.
    Vector2 triggerSize{12.0f, 3.0f};
    Vector2 triggerOffset{7.0f, 0.5f};

private:
    void Flash();
    void Shoot(Zombie& zombie);
};

} // namespace dh
