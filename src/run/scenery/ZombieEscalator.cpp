/*
 * Lifts zombie bodies inside a trigger area and turns them back towards upright. Enter and exit
 * pass through the same layer filter, which keeps one list of bodies, and Update works through
 * that list each frame.
 */
#include "run/scenery/ZombieEscalator.h"

#include <algorithm>

#include "core/Layers.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "platform/time/Time.h"
#include "run/AuthoredValues.h"
#include "run/TriggerArea.h"

namespace dh {

namespace {

constexpr float liftPerKilogram = 200.0f;
constexpr float uprightRate = 0.4f;

} // namespace

void ZombieEscalator::ReadProperties(PropertyReader& reader)
{
    AuthoredValues::ReadSize(reader, "size", size);
}

LevelLook ZombieEscalator::Look() const { return {"levels/escalator", size, Color::White().WithAlpha(0.7f)}; }

void ZombieEscalator::Awake()
{
    LevelPlaceholder::Awake();
    TriggerArea::Add(gameObject(), size);
    zombies.reserve(16);
}

Rigidbody2D* ZombieEscalator::Lifted(const Collider2D& other)
{
    const int layer = other.gameObject().layer;
    if (layer != Layers::ZOMBIE && layer != Layers::ZOMBIEBONE && layer != Layers::LYINGZOMBIEBONE) return nullptr;
    return other.attachedRigidbody();
}

void ZombieEscalator::OnTriggerEnter2D(Collider2D& other)
{
    Rigidbody2D* body = Lifted(other);
    // A body with several colliders can enter more than once; a second entry in the list would
    // double its lift.
    if (body && std::find(zombies.begin(), zombies.end(), body) == zombies.end()) zombies.push_back(body);
}

void ZombieEscalator::OnTriggerExit2D(Collider2D& other)
{
    if (Rigidbody2D* body = Lifted(other)) std::erase(zombies, body);
}

void ZombieEscalator::Update()
{
    const float dt = Time::deltaTime;
    for (Rigidbody2D* body : zombies) {
        if (!body->gameObject().activeInHierarchy()) continue;
        // Scaling by mass gives light and heavy bodies the same upward acceleration.
        body->AddForce(Vector2::Up() * liftPerKilogram * body->mass());
        // The share of the tilt removed this frame: 0.02 s at mass 1 gives 0.008, so 90 degrees
        // becomes 89.28. The clamp keeps heavy bodies from turning past upright.
        const float t = std::clamp(dt * uprightRate * body->mass(), 0.0f, 1.0f);
        body->MoveRotation(body->rotation() * (1.0f - t));
    }
}

DH_REGISTER_COMPONENT(ZombieEscalator);

} // namespace dh
