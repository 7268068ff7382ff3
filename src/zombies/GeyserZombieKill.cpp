/*
 * Kills a zombie whose collider enters the area, throwing it straight up with the authored force.
 */
#include "zombies/GeyserZombieKill.h"

#include "core/Layers.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "run/AuthoredValues.h"
#include "run/TriggerArea.h"
#include "zombies/Zombie.h"

namespace dh {

void GeyserZombieKill::ReadProperties(PropertyReader& reader)
{
    AuthoredValues::ReadNonNegative(reader, "force", force);
    AuthoredValues::ReadSize(reader, "size", size);
}

void GeyserZombieKill::Awake() { TriggerArea::Add(gameObject(), size); }

void GeyserZombieKill::OnTriggerEnter2D(Collider2D& other)
{
    if (other.layer() != Layers::ZOMBIE) return;
    // KillZombie ignores a zombie that is already a ragdoll, so a second collider of the same
    // zombie adds no further throw.
    if (Zombie* zombie = Zombie::Of(other)) zombie->KillZombie(Vector2{0.0f, 1.0f} * force);
}

DH_REGISTER_COMPONENT(GeyserZombieKill);

} // namespace dh
