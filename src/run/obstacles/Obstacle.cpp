/*
 * Breaks an obstacle into flying pieces on a hard hit and puts it back together for reuse. A
 * collision leads through Destroy to BreakIntoParts, which hides the body and launches the pieces;
 * AddDestroyedPart counts them as they go, and the last one triggers ResetObstacle. Switching the
 * object off midway reaches the same reset through OnDisable. Start has to run first, since the
 * reset relies on the layout and the count it takes.
 */
#include "run/obstacles/Obstacle.h"

#include "core/GameData.h"
#include "core/GameDataManager.h"
#include "core/Layers.h"
#include "core/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/random/Random.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "quests/QuestManager.h"
#include "run/AuthoredValues.h"
#include "run/LevelController.h"
#include "run/obstacles/ObstaclePart.h"

namespace dh {

void Obstacle::ReadProperties(PropertyReader& reader)
{
    reader.Read("id", id);
    AuthoredValues::ReadNamed(reader, "obstacleType", {"Crate", "WoodPlank", "Barrel", "Cone", "Chest"}, type);
    reader.Ref("spriteRenderer", spriteRenderer);
    reader.Ref("rb2D", rb2D);
    reader.Ref("boxColl2D", boxColl2D);
    reader.RefList("obstacleParts", obstacleParts);
    reader.Ref("audioSource", audioSource);
}

void Obstacle::Start()
{
    // A path that led nowhere, or to an object without an ObstaclePart, leaves no part.
    std::erase(obstacleParts, nullptr);
    crateParts.Record(obstacleParts);
    // Counted after the erase: a null entry would never report back, and the reset would wait for
    // it forever.
    cratePartsCount = static_cast<int32_t>(obstacleParts.size());
    destroyedCratePartsCount = 0;
    // Holds for obstacles with an id; id -1 replaces it with 6 below. A hit at speed 5 breaks one
    // that drew 4, but not one with id -1.
    brakeForce = Random::Range(3.0f, 7.0f);
    if (id != -1) {
        const float coef = GameDataManager::I ? GameDataManager::I->gameData.GetCrateWeightCoef(id) : 1.0f;
        if (rb2D) rb2D->SetMass(LevelController::obstacleWeightsCoef * coef);
    } else {
        brakeForce = 6.0f;
    }
}

void Obstacle::OnCollisionEnter2D(const Collision2D& collision)
{
    // Several contacts of one step may arrive after the break.
    if (broken || !collision.collider) return;
    const int otherLayer = collision.collider->gameObject().layer;
    if (!isDestroyed && otherLayer == Layers::DECOR) {
        // Spawned overlapping scenery: dropped.
        gameObject().SetActive(false);
        // Nothing broke here, so OnDisable returns early and the rotation has to be cleared by
        // hand.
        transform().localRotation = 0.0f;
        return;
    }
    if (otherLayer == Layers::CIRCULAR || collision.relativeVelocity.Magnitude() > brakeForce) Destroy();
}

// Switched off while its pieces fly (the collector passed it): it goes back whole.
void Obstacle::OnDisable()
{
    if (!broken) return;
    for (ObstaclePart* part : obstacleParts) part->Recall();
    ResetObstacle();
}

void Obstacle::Destroy()
{
    if (type == Crate) {
        QuestManager::PotentionallyProgressedInQuest(1, {QuestManager::QuestTypes::CRATES, QuestManager::QuestTypes::ONBOARDING_2});
    }
    BreakIntoParts();
}

void Obstacle::BreakIntoParts()
{
    isDestroyed = true;
    broken = true;
    if (audioSource && SoundManager::IsSoundEnabled()) {
        audioSource->SetVolume(Random::Range(0.8f, 1.3f) * SoundManager::SoundVolume());
        audioSource->Play();
    }
    // Read before the body turns static, which would lose its motion.
    Vector2 v = rb2D ? rb2D->velocity() : Vector2{};
    if (id == -1) v = {2.0f * v.x, Random::Range(1.0f, 3.0f)};
    if (spriteRenderer) spriteRenderer->SetEnabled(false);
    if (rb2D) rb2D->SetBodyType(RigidbodyType2D::Static);
    if (boxColl2D) boxColl2D->SetEnabled(false);
    for (ObstaclePart* part : obstacleParts) {
        part->gameObject().SetActive(true);
        // With id -1 each piece draws its own launch: a body moving at 4 sideways has v.x doubled
        // to 8, so pieces leave at -4 to 8 sideways and -2 to 5 upward. Other ids hand the body's
        // velocity to every piece.
        const Vector2 launch = id != -1 ? v : Vector2{Random::Range(-0.5f * v.x, v.x), Random::Range(-2.0f, 5.0f)};
        part->AddForce(launch);
    }
    // Without pieces nothing would ever call AddDestroyedPart, so the reset happens at once.
    if (obstacleParts.empty()) ResetObstacle();
}

void Obstacle::AddDestroyedPart()
{
    ++destroyedCratePartsCount;
    if (destroyedCratePartsCount >= cratePartsCount) ResetObstacle();
}

void Obstacle::ResetObstacle()
{
    destroyedCratePartsCount = 0;
    transform().localRotation = 0.0f;
    crateParts.Restore(obstacleParts);
    if (boxColl2D) boxColl2D->SetEnabled(true);
    if (spriteRenderer) spriteRenderer->SetEnabled(true);
    if (rb2D) {
        rb2D->SetBodyType(RigidbodyType2D::Dynamic);
        rb2D->SetVelocity({});
        rb2D->SetAngularVelocity(0.0f);
    }
    // Cleared before the switch-off below, whose OnDisable would otherwise start a second reset.
    broken = false;
    if (gameObject().activeSelf()) {
        if (rb2D) rb2D->Sleep();
        gameObject().SetActive(false);
    }
}

DH_REGISTER_COMPONENT(Obstacle);

} // namespace dh
