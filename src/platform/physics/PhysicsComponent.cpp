/*
 * Ties a component to its scene's physics world on first use: World looks the service up once,
 * registers the component and keeps the pointer. The destructor unregisters it, unless the world
 * went first and cleared the pointer.
 */
#include "platform/physics/PhysicsComponent.h"

#include "platform/log/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Scene.h"

namespace dh {

namespace {
uint64_t nextSerial = 1;
}

PhysicsComponent::PhysicsComponent() : serial(nextSerial++) {}

PhysicsComponent::~PhysicsComponent()
{
    if (ownerWorld) ownerWorld->Unregister(*this);
}

PhysicsWorld& PhysicsComponent::World()
{
    if (!ownerWorld) {
        ownerWorld = &gameObject().scene().Service<PhysicsWorld>();
        ownerWorld->Register(*this);
    }
    return *ownerWorld;
}

float PhysicsComponent::UnitsPerMetre() const { return ownerWorld ? ownerWorld->UnitsPerMetre() : 1.0f; }

void PhysicsComponent::RequestSync() { World().RequestSync(*this); }

void PhysicsComponent::RefuseOnce(std::string_view kind, std::string_view what)
{
    // One flag covers every kind of refusal, so a second, different problem is not logged.
    if (refused) return;
    refused = true;
    Log::Error(std::string(kind) + " on '" + gameObject().Path() + "': " + std::string(what));
}

} // namespace dh
