/*
 * Checks how the gun spends its bullets by handing chosen colliders straight to its trigger
 * callback, so no driving or aiming affects the outcome. Each test takes the gun from the run's
 * car, switches it on and loads it, then reads the effects from the bullet count, the zombies and
 * the quest reports.
 */
#include "vehicle/RunFixture.h"

#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "vehicle/Gun.h"
#include "zombies/BossZombie.h"
#include "zombies/SmallZombie.h"

using namespace dh;
using namespace dh::test;

namespace {

class GunTest : public RunFixture {
protected:
    template <class Kind> Kind& Place(float x)
    {
        GameObject& object = GameObject::Create("Zombie" + std::to_string(placed++));
        object.layer = Layers::ZOMBIE;
        object.transform().SetPosition({x, 0.0f, 0.0f});
        auto& zombie = object.AddComponent<Kind>();
        zombie.startAnimation = "idle";
        return zombie;
    }
    static int Reports(QuestManager::QuestTypes type)
    {
        // Looks only at the first type of each report, so the type list must not be empty and a
        // type further back is not counted.
        int count = 0;
        for (const auto& report : QuestManager::Reports()) count += report.types.front() == type ? 1 : 0;
        return count;
    }
    int placed = 0;
};

TEST_F(GunTest, ThreeBulletsShootThreeZombiesAndTheFourthPasses)
{
    MakeRun(Flat());
    Gun& gun = *Car().gun;
    gun.gameObject().SetActive(true);
    gun.bullets = 3;
    Text& counter = GameObject::Create("BulletCounter").AddComponent<Text>();
    // The counter is hooked up before the first shot, because the test reads the remaining count
    // from its text.
    LevelUIController::I->bulletCounterText = &counter;
    std::vector<Zombie*> zombies;
    zombies.push_back(&Place<SmallZombie>(20.0f));
    zombies.push_back(&Place<BossZombie>(24.0f));
    zombies.push_back(&Place<SmallZombie>(28.0f));
    zombies.push_back(&Place<SmallZombie>(32.0f));
    // The zombies' colliders and the gun's layer are checked only after these frames, which let
    // the new objects start.
    Step(2);
    ASSERT_EQ(gun.gameObject().layer, Layers::GUN);
    for (Zombie* zombie : zombies) {
        ASSERT_FALSE(zombie->colliders.empty());
        gun.OnTriggerEnter2D(*zombie->colliders[0]);
    }
    EXPECT_TRUE(zombies[0]->ragdollApplied);
    EXPECT_TRUE(zombies[1]->ragdollApplied);
    EXPECT_TRUE(zombies[2]->ragdollApplied);
    EXPECT_FALSE(zombies[3]->ragdollApplied) << "an empty gun shoots nothing";
    EXPECT_EQ(gun.bullets, 0);
    EXPECT_EQ(counter.text, "0") << "the HUD counts the bullets down";
    EXPECT_FALSE(gun.gunTrigger->enabled()) << "the last bullet switches the gun off";
    EXPECT_FALSE(gun.muzzleFlash->gameObject().activeSelf());
    // The boss counts here as well, so three kills give three ZOMBIES_4 reports, and its EXTRA_4
    // comes as a separate report.
    EXPECT_EQ(Reports(QuestManager::QuestTypes::ZOMBIES_4), 3);
    EXPECT_EQ(Reports(QuestManager::QuestTypes::EXTRA_4), 1) << "only the boss counts for the boss quest";
}

TEST_F(GunTest, OnlyZombiesSetTheGunOff)
{
    MakeRun(Flat());
    Gun& gun = *Car().gun;
    gun.gameObject().SetActive(true);
    gun.bullets = 2;
    GameObject& crate = GameObject::Create("Crate");
    // The crate has a body and a collider like a real obstacle, so the hit is complete except that
    // no zombie is in it.
    crate.layer = Layers::OBSTACLE;
    crate.AddComponent<Rigidbody2D>();
    gun.OnTriggerEnter2D(crate.AddComponent<BoxCollider2D>());
    EXPECT_EQ(gun.bullets, 2);
}

} // namespace
