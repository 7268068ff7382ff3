/*
 * Replaces a single chest marker with a pooled chest on the first arrival of the car or the
 * look-ahead. The marker is looked up at that moment, not on waking, so one destroyed in the
 * meantime is not used.
 */
#include "run/obstacles/SingleObstacleSpawner.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "run/AuthoredValues.h"
#include "run/TriggerArea.h"
#include "run/obstacles/Chest.h"
#include "run/obstacles/ChestID.h"
#include "run/obstacles/LevelObjectPooler.h"
#include "run/obstacles/ObjectPooler.h"
#include "run/obstacles/ObstacleId.h"
#include "run/obstacles/ObstacleSpawner.h"

namespace dh {

void SingleObstacleSpawner::ReadProperties(PropertyReader& reader)
{
    AuthoredValues::ReadSize(reader, "size", size);
}

void SingleObstacleSpawner::Awake() { TriggerArea::Add(gameObject(), size); }

void SingleObstacleSpawner::OnTriggerEnter2D(Collider2D& other)
{
    if (isTriggered || !ObstacleSpawner::Fires(other)) return;
    isTriggered = true;
    GenerateObstacles();
}

ObstacleId* SingleObstacleSpawner::FindMarker() const
{
    GameObject* parent = gameObject().parent();
    if (!parent) return nullptr;
    for (const auto& child : parent->children()) {
        // A destroyed child can still be in the parent's list, so it is passed over before its
        // components are asked for.
        if (child->IsDestroyed()) continue;
        if (auto* marker = child->GetComponent<ObstacleId>()) return marker;
    }
    return nullptr;
}

void SingleObstacleSpawner::GenerateObstacles()
{
    obstacle = FindMarker();
    if (!obstacle) return;
    GameObject& marker = obstacle->gameObject();
    // The marker is hidden before the checks below, so it disappears even if it is no chest or the
    // pool gives nothing.
    marker.SetActive(false);
    if (obstacle->obstacle != ObstacleId::Chest || !LevelObjectPooler::I || !LevelObjectPooler::I->chestOP) return;
    GameObject* object = LevelObjectPooler::I->chestOP->GetObject();
    if (!object) return;
    if (auto* chest = object->GetComponent<Chest>()) {
        const ChestID* id = marker.GetComponent<ChestID>();
        // Set before activation, so the chest wakes with its number; a marker without a ChestID
        // gives 1.
        chest->chestID = id ? id->chestID : 1;
    }
    object->transform().SetPosition(marker.transform().position());
    object->transform().localPosition.z = 0.0f;
    object->transform().SetRotation(marker.transform().rotation());
    object->SetActive(true);
}

DH_REGISTER_COMPONENT(SingleObstacleSpawner);

} // namespace dh
