/*
 * Sets up a blade as a circular trigger on the saw layer, with a picture sized to match and spun
 * separately from the collider.
 */
#include "run/scenery/SawBlade.h"

#include "core/Layers.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "run/AuthoredValues.h"
#include "vehicle/Circular.h"

namespace dh {

void SawBlade::ReadProperties(PropertyReader& reader)
{
    AuthoredValues::ReadPositive(reader, "radius", radius);
    reader.Read("spinSpeed", spinSpeed);
}

// The picture spans the diameter: radius 1.2 gives 2.4 each way, the same extent as the collider.
LevelLook SawBlade::Look() const { return {"levels/saw", {radius * 2.0f, radius * 2.0f}, Color::White()}; }

void SawBlade::Awake()
{
    LevelPlaceholder::Awake();
    // On the saw layer, which zombies take as deadly; the car drives through it.
    gameObject().layer = Layers::CIRCULAR;
    gameObject().AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
    auto& blade = gameObject().AddComponent<CircleCollider2D>();
    blade.SetRadius(radius);
    blade.SetTrigger(true);
    // The spin goes on the child named Look, so the body and its trigger do not turn; without that
    // child nothing spins.
    if (GameObject* look = gameObject().Find("Look")) look->AddComponent<Circular>().circularSpeed = spinSpeed;
}

DH_REGISTER_COMPONENT(SawBlade);

} // namespace dh
