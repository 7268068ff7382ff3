#pragma once
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace dh {

class CarController;
class Water;

// The trigger over a pool: puts the car into its in-water state while any of its body's
// colliders is inside, drowns zombies and lightens their bones so ragdolls float.
class WaterCarCollider : public Component {
public:
    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;

    Water* water = nullptr;

    // The car whose own body the collider belongs to (not a wheel), or nullptr.
    static CarController* CarOf(const Collider2D& other);

private:
    Routine RippleAtFrontWheel(CarController* car);

    int carCollidersInside = 0;
};

} // namespace dh
