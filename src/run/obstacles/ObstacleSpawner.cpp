/*
 * Swaps a group of placed markers for pooled obstacles. Waking adds the trigger area and gathers
 * the markers among the parent's children; the first fitting arrival then hides each marker, takes
 * an object from the pool its kind selects, sets that object at the marker's pose, and finally
 * switches the spawner itself off. Crate kinds come from one picker, used both for generation and
 * for the markers' preview pictures. The pools must exist by the time the trigger fires, or the
 * markers vanish with nothing in their place.
 */
#include "run/obstacles/ObstacleSpawner.h"

#include <string>

#include "core/GameDataManager.h"
#include "core/Layers.h"
#include "platform/physics/Collider2D.h"
#include "platform/random/Random.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "run/AuthoredValues.h"
#include "run/TriggerArea.h"
#include "run/obstacles/Barrel.h"
#include "run/obstacles/BarrelID.h"
#include "run/obstacles/LevelObjectPooler.h"
#include "run/obstacles/LevelObstacleSprites.h"
#include "run/obstacles/ObjectPooler.h"
#include "run/obstacles/ObstacleId.h"

namespace dh {

namespace {

// Level 11 shows its barrels dirty.
constexpr int dirtyBarrelLevel = 11;

// Activation comes last, so the object is already at the marker's pose when it wakes. Flat depth
// zeroes the local z after the world position is set, which puts the object level with its own
// parent instead of at the marker's depth.
void Place(GameObject& object, const GameObject& marker, bool flatDepth)
{
    Vector3 position = marker.transform().position();
    object.transform().SetPosition(position);
    if (flatDepth) object.transform().localPosition.z = 0.0f;
    object.transform().SetRotation(marker.transform().rotation());
    object.SetActive(true);
}

} // namespace

void ObstacleSpawner::ReadProperties(PropertyReader& reader)
{
    reader.Ref("obstacleSprites", obstacleSprites);
    reader.Read("generateByLevel", generateByLevel);
    reader.Read("createIdxs", createIdxs);
    AuthoredValues::ReadSize(reader, "size", size);
}

void ObstacleSpawner::Awake()
{
    TriggerArea::Add(gameObject(), size);
    // An authored reference wins; the scene is searched only when none was given.
    if (!obstacleSprites) obstacleSprites = FindLevelSprites();
    AddObstacles();
}

bool ObstacleSpawner::Fires(const Collider2D& other)
{
    const int layer = other.gameObject().layer;
    return layer == Layers::CAMTRIGGER || layer == Layers::CAR;
}

LevelObstacleSprites* ObstacleSpawner::FindLevelSprites()
{
    for (const auto& root : SceneManager::ActiveScene().Roots()) {
        if (auto* sprites = root->GetComponentInChildren<LevelObstacleSprites>(true)) return sprites;
    }
    return nullptr;
}

void ObstacleSpawner::OnTriggerEnter2D(Collider2D& other)
{
    // The flag is not reset here, so when both the car and the look-ahead enter, only the first of
    // them generates.
    if (isTriggered || !Fires(other)) return;
    isTriggered = true;
    GenerateObstacles();
}

void ObstacleSpawner::AddObstacles()
{
    // Clearing first lets this run again without listing a marker twice. Without a parent the list
    // stays empty.
    obstacles.clear();
    GameObject* parent = gameObject().parent();
    if (!parent) return;
    for (const auto& child : parent->children()) {
        if (auto* marker = child->GetComponent<ObstacleId>()) obstacles.push_back(marker);
    }
}

int ObstacleSpawner::PickCrateKind() const
{
    // The level's own table comes first, then a random authored index, then kind 0. The upper
    // bound passed to the draw is the list size, so it must be exclusive: a list of two yields
    // index 0 or 1.
    if (generateByLevel && obstacleSprites && !obstacleSprites->levelCrateIds.empty()) {
        return obstacleSprites->GetCrateIdxByLevelID();
    }
    if (createIdxs.empty()) return 0;
    return createIdxs[static_cast<size_t>(Random::Range(0, static_cast<int>(createIdxs.size())))];
}

GameObject* ObstacleSpawner::Take(ObstacleId& marker)
{
    LevelObjectPooler* pools = LevelObjectPooler::I;
    if (!pools) return nullptr;
    GameObject& markerObject = marker.gameObject();
    ObjectPooler* pool = nullptr;
    bool flatDepth = false;
    switch (marker.obstacle) {
    // The plank number counts from one and the pools from zero: number 3 uses pool index 2.
    case ObstacleId::WoodPlank: pool = LevelObjectPooler::At(pools->woodPlankOPs, ObstacleId::PlankNumber(markerObject.name) - 1); break;
    case ObstacleId::Barrel: {
        const BarrelID* id = marker.GetComponent<BarrelID>();
        // A barrel marker without a BarrelID draws from pool 0, and the pooled barrel's settings
        // are left as they are.
        const int barrelType = id ? static_cast<int>(id->type) : 0;
        pool = LevelObjectPooler::At(pools->barrelOPs, barrelType);
        GameObject* object = pool ? pool->GetObject() : nullptr;
        if (!object) return nullptr;
        if (auto* barrel = object->GetComponent<Barrel>(); barrel && id) {
            barrel->doSlowMotion = id->doSlowMotion;
            barrel->doCameraShake = id->doCameraShake;
            barrel->type = id->type;
            const size_t dirty = static_cast<size_t>(barrelType);
            if (GameDataManager::I && GameDataManager::I->LevelID() == dirtyBarrelLevel && barrel->spriteRenderer &&
                dirty < pools->dirtyBarrelSprites.size()) {
                barrel->spriteRenderer->SetSprite(pools->dirtyBarrelSprites[dirty]);
            }
        }
        // Barrels are placed here, not after the switch, because their settings have to be written
        // between leaving the pool and being activated.
        Place(*object, markerObject, true);
        return object;
    }
    case ObstacleId::Cone: pool = pools->coneOP; flatDepth = true; break;
    case ObstacleId::Chest: return nullptr;   // chests come from their own single spawner
    default: pool = LevelObjectPooler::At(pools->crateOPs, PickCrateKind()); break;
    }
    GameObject* object = pool ? pool->GetObject() : nullptr;
    if (object) Place(*object, markerObject, flatDepth);
    return object;
}

void ObstacleSpawner::GenerateObstacles()
{
    GameObject* parent = gameObject().parent();
    // The extra one is the spawner itself: five markers and the spawner make six children. Any
    // other total means the group may have changed since it was gathered, so it is gathered again.
    if (parent && static_cast<int>(parent->childCount()) != ObstaclesCount() + 1) AddObstacles();
    for (ObstacleId* marker : obstacles) {
        // The marker is hidden even when Take returns nothing, as it does for a chest.
        marker->gameObject().SetActive(false);
        Take(*marker);
    }
    gameObject().SetActive(false);
}

void ObstacleSpawner::SetSprites()
{
    if (!obstacleSprites) return;
    for (ObstacleId* marker : obstacles) {
        // Planks and barrels keep their own pictures, since a crate kind says nothing about them.
        if (marker->obstacle == ObstacleId::WoodPlank || marker->obstacle == ObstacleId::Barrel) continue;
        if (marker->obstacleSprite) marker->obstacleSprite->SetSprite(obstacleSprites->GetCrateSprite(PickCrateKind()));
    }
}

DH_REGISTER_COMPONENT(ObstacleSpawner);

} // namespace dh
