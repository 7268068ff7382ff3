#pragma once
#include "zombies/Zombie.h"

namespace dh {

// A zombie hanging above the road. The car passing its trigger makes it attack and drop;
// hit before that it pays, after it has dropped its falling bones can land on the car.
class HangingZombie : public Zombie {
public:
    HangingZombie();

    bool falling = false;
    bool alreadyTouchedCar = false;

    // The attack on track 1, then the drop as a ragdoll.
    void Drop();
    // Hands the body over to the ragdoll, keeping its speed; pays nothing.
    void ApplyRagdoll();

    void Awake() override;
    void Start() override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;

private:
    void Wake();
};

} // namespace dh
