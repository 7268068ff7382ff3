#pragma once
#include "run/obstacles/Explosion.h"

namespace dh {

class BarrelBalloon;

// A barrel hanging from a balloon: armed once it comes into view, it explodes on its
// first impact; it falls when the car pops its balloon.
class FlyingBarrel : public Explosion {
public:
    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;
    void Start() override;
    void OnBecameVisible() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;

    void TurnOnRigidBody();
    void TurnOffRigidBody();
    // A blast reached the balloon: the barrel goes off where it hangs.
    void Detonate();

    BarrelBalloon* barrelBalloon = nullptr;
};

} // namespace dh
