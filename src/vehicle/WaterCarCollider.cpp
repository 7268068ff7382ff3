/*
 * Turns trigger contacts with a pool into effects on cars, zombies and loose bones. Awake finds
 * the water and lays the trigger area over it; enter events are then sorted by layer, while exit
 * events matter only for the car. A count of the car's colliders inside makes the car change state
 * once on the way in and once on the way out, however many colliders it has.
 */
#include "vehicle/WaterCarCollider.h"

#include "core/Layers.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "platform/water/Water2D.h"
#include "run/TriggerArea.h"
#include "run/scenery/Water.h"
#include "vehicle/CarController.h"
#include "zombies/Zombie.h"

namespace dh {

namespace {

// Drowned bones float.
constexpr float floatingBoneMass = 0.21f;
// The car's gravity scale out of the water.
constexpr float dryGravityScale = 2.0f;

} // namespace

void WaterCarCollider::ReadProperties(PropertyReader& reader)
{
    reader.Ref("water", water);
}

void WaterCarCollider::Awake()
{
    if (!water && gameObject().parent()) water = gameObject().parent()->GetComponent<Water>();
    // Without water no area is added, and the enter handler also returns at once.
    if (!water) return;
    // The centre is moved down by half the height, so the top edge lies at the object's origin: a
    // height of 4 puts the centre at -2 and the area from 0 to -4.
    TriggerArea::Add(gameObject(), water->size, {0.0f, -water->size.y / 2.0f});
}

CarController* WaterCarCollider::CarOf(const Collider2D& other)
{
    if (other.gameObject().layer != Layers::CAR) return nullptr;
    const Rigidbody2D* body = other.attachedRigidbody();
    CarController* car = body ? body->GetComponent<CarController>() : nullptr;
    // Only the car's own body counts, not its wheels.
    return car && car->body == body ? car : nullptr;
}

void WaterCarCollider::OnTriggerEnter2D(Collider2D& other)
{
    if (!water) return;
    const int layer = other.gameObject().layer;
    if (layer == Layers::CAR) {
        CarController* car = CarOf(other);
        if (!car) return;
        // Only the step from 0 to 1 counts as entering. For a body with three colliders, the
        // second and third just raise the count, so the state is not set again and no further
        // ripple starts.
        if (carCollidersInside++ == 0) {
            car->SetInWaterState(true, water->slowdownForce, water->gravityScale);
            StartCoroutine(RippleAtFrontWheel(car));
        }
    }
    if (layer == Layers::ZOMBIE) {
        // Drowned: dead, and nothing paid.
        if (Zombie* zombie = Zombie::Of(other)) zombie->KillZombie();
    }
    if (layer == Layers::ZOMBIEBONE || layer == Layers::LYINGZOMBIEBONE) {
        if (Rigidbody2D* bone = other.attachedRigidbody()) bone->SetMass(floatingBoneMass);
    }
}

void WaterCarCollider::OnTriggerExit2D(Collider2D& other)
{
    CarController* car = CarOf(other);
    // An exit with no matching entry must not take the count below zero, or the next real entry
    // would not start from 0 and would be missed.
    if (!car || carCollidersInside == 0) return;
    if (--carCollidersInside == 0) car->SetInWaterState(false, 0.0f, dryGravityScale);
}

Routine WaterCarCollider::RippleAtFrontWheel(CarController* car)
{
    co_await NextFrame();
    // The surface is fetched and checked after the one-frame wait, so one that was switched on or
    // off meanwhile is judged by its present state.
    Water2D* surface = water->Surface();
    if (!surface || !surface->gameObject().activeInHierarchy() || car->wheelRigidbodies.empty()) co_return;
    surface->Ripple(car->wheelRigidbodies.back()->position(), 1.0f, false, false, true, true, 0.5f);
}

DH_REGISTER_COMPONENT(WaterCarCollider);

} // namespace dh
