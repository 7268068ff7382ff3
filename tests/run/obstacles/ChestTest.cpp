/*
 * Drives a chest spawner by hand-made trigger and collision calls and checks what the run's
 * counters and the stored prefs keep of it. `ChestGroup` builds marker and spawner, the test fires
 * the spawner's trigger, and `Spawned` then looks in the chest pool for the object it activated. A
 * chest's identity is its number together with level and section, which form the key in the prefs.
 */
#include "run/obstacles/ObstacleFixture.h"

#include "run/obstacles/Chest.h"
#include "run/obstacles/ChestID.h"
#include "run/obstacles/ChestsManager.h"
#include "run/obstacles/ObstacleId.h"
#include "run/obstacles/SingleObstacleSpawner.h"

using namespace dh;
using namespace dh::test;

namespace {

class ChestTest : public ObstacleFixture {
protected:
    // A chest marker and its spawner as the sections hold them.
    SingleObstacleSpawner& ChestGroup(int number, float x)
    {
        GameObject& group = GameObject::Create("Chest" + std::to_string(number));
        GameObject& marker = GameObject::Create("Marker", &group);
        marker.transform().SetPosition({x, 0.5f, 0.0f});
        marker.layer = Layers::OBSTACLE;
        GameObject& spawner = GameObject::Create("Spawner", &group);
        // The spawner sits 14 m before the marker: a chest at x = 30 has it at x = 16.
        spawner.transform().SetPosition({x - 14.0f, 6.0f, 0.0f});
        {
            LifecycleGuard guard;
            marker.AddComponent<ObstacleId>().obstacle = ObstacleId::Chest;
            marker.AddComponent<ChestID>().chestID = number;
        }
        // The marker goes through a step before the spawner component exists.
        Step(1);
        return spawner.AddComponent<SingleObstacleSpawner>();
    }
    // Gives the first active chest of the pool, or null when none is out.
    Chest* Spawned() const
    {
        for (GameObject* object : LevelObjectPooler::I->chestOP->pooledObjects) {
            if (object->activeSelf()) return object->GetComponent<Chest>();
        }
        return nullptr;
    }
};

TEST_F(ChestTest, ABrokenChestCountsOnceAndIsAbsentFromTheNextRun)
{
    MakeObstacleRun();
    const int level = GameDataManager::I->LevelID(), section = GameDataManager::I->SectionID();
    SingleObstacleSpawner& spawner = ChestGroup(0, 30.0f);
    spawner.OnTriggerEnter2D(Other(Layers::CAMTRIGGER));
    Chest* chest = Spawned();
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->chestID, 0);
    spawner.OnTriggerEnter2D(Other(Layers::CAR));
    Step(1);

    Collider2D& car = Other(Layers::CAR);
    chest->OnCollisionEnter2D(Impact(car, 20.0f));
    // The same impact again must not raise `chestsHit` to 2.
    chest->OnCollisionEnter2D(Impact(car, 20.0f));
    EXPECT_EQ(LevelController::chestsHit, 1);
    EXPECT_TRUE(prefs.GetBool(ChestsManager::ChestKey(level, section, 0)));
    EXPECT_EQ(prefs.GetInt("HasShowChestWindow"), 1);
    EXPECT_EQ(ChestsManager::GetSectionCollectedChests(level, section), 1);

    // The next run of the section: the collected chest's marker is gone, nothing spawns.
    SetUp();
    // The key has to be stored before the run is built and the marker created, so that the chest
    // already counts as collected by then.
    prefs.SetBool(ChestsManager::ChestKey(level, section, 0), true);
    MakeObstacleRun();
    EXPECT_EQ(LevelController::chestsHit, 0);
    SingleObstacleSpawner& again = ChestGroup(0, 30.0f);
    Step(1);
    again.OnTriggerEnter2D(Other(Layers::CAR));
    EXPECT_EQ(Spawned(), nullptr);
    // Number 1 has a key of its own, which was not set.
    SingleObstacleSpawner& other = ChestGroup(1, 50.0f);
    other.OnTriggerEnter2D(Other(Layers::CAR));
    ASSERT_NE(Spawned(), nullptr) << "an uncollected chest still appears";
    EXPECT_EQ(Spawned()->chestID, 1);
}

TEST_F(ChestTest, SpawnersFireOnlyForTheCarOrTheLookAhead)
{
    MakeObstacleRun();
    SingleObstacleSpawner& spawner = ChestGroup(2, 30.0f);
    // A zombie's collider must leave the spawner unfired, so the car can still trigger it later.
    spawner.OnTriggerEnter2D(Other(Layers::ZOMBIE));
    EXPECT_FALSE(spawner.isTriggered);
    EXPECT_EQ(Spawned(), nullptr);
}

} // namespace
