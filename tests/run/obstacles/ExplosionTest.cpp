/*
 * Checks what sets barrels and beams off and what a blast does to zombies, the car, loose bodies
 * and hanging barrels. Most tests hand a component a made-up impact or call its explosion
 * directly, then step the simulation so that forces, timers and pools take effect. Quest reports
 * are counted to show that an explosion is credited once. Every test starts from the obstacle run
 * that `SetUp` builds.
 */
#include "run/obstacles/ObstacleFixture.h"

#include "platform/time/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "run/obstacles/Barrel.h"
#include "run/obstacles/BarrelBalloon.h"
#include "run/obstacles/BrokenBeam.h"
#include "run/obstacles/BrokenBeamCrate.h"
#include "run/obstacles/FlyingBarrel.h"
#include "zombies/SmallZombie.h"

using namespace dh;
using namespace dh::test;

namespace {

class ExplosionTest : public ObstacleFixture {
protected:
    void SetUp() override
    {
        ObstacleFixture::SetUp();
        MakeObstacleRun();
    }
    // `type` picks the pool in `barrelOPs`. The step after placing lets the barrel settle into the
    // run before a test touches it.
    Barrel& GroundBarrel(float x, int type = 0)
    {
        GameObject& object = Place(LevelObjectPooler::I->barrelOPs[static_cast<size_t>(type)], x);
        Step(1);
        return *object.GetComponent<Barrel>();
    }
    // Builds the barrel by hand with its balloon as a child 1.8 m above it. Each holds a pointer
    // to the other, and both are set before the two steps run.
    FlyingBarrel& Hanging(float x, float y)
    {
        GameObject& object = GameObject::Create("FlyingBarrel");
        object.layer = Layers::OBSTACLE;
        object.transform().SetPosition({x, y, 0.0f});
        auto& barrel = object.AddComponent<FlyingBarrel>();
        GameObject& balloon = GameObject::Create("Balloon", &object);
        balloon.transform().localPosition = {0.0f, 1.8f, 0.0f};
        barrel.barrelBalloon = &balloon.AddComponent<BarrelBalloon>();
        barrel.barrelBalloon->flyingBarrel = &barrel;
        Step(2);
        return barrel;
    }
    // Looks only at the first type of each report, so a report that carries several types is
    // counted under its leading one.
    static int Reports(QuestManager::QuestTypes type)
    {
        int count = 0;
        for (const auto& report : QuestManager::Reports()) count += report.types.front() == type ? 1 : 0;
        return count;
    }
};

TEST_F(ExplosionTest, AGroundBarrelExplodesOnceOnAHardKnockOrTheSaw)
{
    Barrel& barrel = GroundBarrel(12.0f, 1);
    Collider2D& car = Other(Layers::CAR);
    barrel.OnCollisionEnter2D(Impact(car, 6.0f));
    EXPECT_TRUE(barrel.doExplosion) << "a gentle touch leaves it armed";
    // 6.0 left it armed and 6.5 sets it off, so the limit lies at 6.0 or just above.
    barrel.OnCollisionEnter2D(Impact(car, 6.5f));
    EXPECT_FALSE(barrel.doExplosion);
    EXPECT_FALSE(barrel.spriteRenderer->enabled());
    // The barrel is spent by now; even an impact of 30 must add no second report.
    barrel.OnCollisionEnter2D(Impact(car, 30.0f));
    EXPECT_EQ(Reports(QuestManager::QuestTypes::BARRELS_1), 1) << "a barrel explodes once";
    EXPECT_EQ(Reports(QuestManager::QuestTypes::BARRELS_2), 1) << "a green one also counts as green";
    Seconds(1.5f);
    EXPECT_FALSE(barrel.gameObject().activeSelf()) << "gone once the blast is over";

    Barrel& red = GroundBarrel(30.0f);
    red.OnCollisionEnter2D(Impact(Other(Layers::CIRCULAR), 0.0f));
    EXPECT_FALSE(red.doExplosion) << "the saw sets it off at any speed";
    // Still the one report of the green barrel: the red one, from pool 0, adds none of this type.
    EXPECT_EQ(Reports(QuestManager::QuestTypes::BARRELS_2), 1);
}

TEST_F(ExplosionTest, ABlastKillsTheZombiesInItsRadiusAndPaysForThem)
{
    auto zombieAt = [](float x) -> SmallZombie& {
        GameObject& object = GameObject::Create("Zombie");
        object.layer = Layers::ZOMBIE;
        object.transform().SetPosition({x, 0.0f, 0.0f});
        auto& zombie = object.AddComponent<SmallZombie>();
        zombie.startAnimation = "idle";
        return zombie;
    };
    // In view, where zombies are awake.
    SmallZombie& near = zombieAt(9.0f);
    SmallZombie& far = zombieAt(24.0f);
    // The barrel at x = 6 is 3 m from the near zombie and 18 m from the far one.
    Barrel& barrel = GroundBarrel(6.0f);
    Step(2);
    // Read just before the blast, so that a rise can only come from it.
    const int coins = LevelController::zombieCoins;
    barrel.Explode();
    EXPECT_TRUE(near.ragdollApplied);
    EXPECT_FALSE(far.ragdollApplied) << "18 m away lies outside the 11 m radius";
    EXPECT_GT(LevelController::zombieCoins, coins);
}

TEST_F(ExplosionTest, TheCarBehindABlastIsPushedHalfAsHardWithHalfTheArmourFactor)
{
    // The same settled run twice, the blast 3 m behind the car, only the armour differing.
    auto pushAt = [this](float armour) {
        // Each call rebuilds the run from scratch, so the first push leaves nothing behind that
        // could alter the second.
        SetUp();
        Seconds(1.0f);
        CarController& car = Car();
        car.ArmorCoef = armour;
        // Up in the air, so no ground contact bends the figures.
        Transform& root = car.body->transform();
        root.SetPosition(root.position() + Vector3{0.0f, 8.0f, 0.0f});
        Step(1);
        const Vector2 at = car.body->position();
        // Both runs take this speed at the same point, before the barrel is placed. Whatever the
        // car gains or loses in the steps between is alike in both and does not upset the
        // comparison.
        const float before = car.body->velocity().x;
        Barrel& barrel = GroundBarrel(at.x - 3.0f);
        // `GroundBarrel` puts it at ground height, so it is lifted to the height the car had, to
        // push mainly along x.
        barrel.transform().SetPosition({at.x - 3.0f, at.y, 0.0f});
        barrel.Explode();
        Step(1);
        return car.body->velocity().x - before;
    };
    const float full = pushAt(1.0f);
    const float half = pushAt(0.5f);
    EXPECT_GT(full, 0.5f);
    // The margin is 5% of the full push: for a full push of 2.0 the half one may lie between 0.9
    // and 1.1.
    EXPECT_NEAR(half, full / 2.0f, full * 0.05f);
}

TEST_F(ExplosionTest, ABodyLevelWithTheBarrelIsPushedTwiceAndOneAboveOnce)
{
    auto& barrel = GroundBarrel(40.0f);
    auto body = [](float x, float y) -> Rigidbody2D& {
        GameObject& object = GameObject::Create("Box");
        object.transform().SetPosition({x, y, 0.0f});
        auto& rb = object.AddComponent<Rigidbody2D>();
        // Without gravity the speed after one step comes from the push alone.
        rb.SetGravityScale(0.0f);
        return rb;
    };
    // Level with the barrel, which `Place` put at y = 0.6, and 3 m to its right; the other body
    // hangs 3.4 m straight above it.
    Rigidbody2D& level = body(43.0f, 0.6f);
    Rigidbody2D& high = body(40.0f, 4.0f);
    barrel.AddExplosionForce(level, 800.0f, 11.0f, 0.55f);
    barrel.AddExplosionForce(high, 800.0f, 11.0f, 0.55f);
    // The forces turn into speed only when physics steps.
    Step(1);
    // Expected speeds are force times one fixed step, with no division by mass, so they hold for
    // bodies of mass 1.
    const float dt = Time::fixedDeltaTime;
    // 0.55 / 11 = 0.05, which leaves 800 * 0.95 = 760. The level body therefore expects 1600 * dt
    // along x and 1520 * dt upwards, the high one 800 * dt.
    const float uplift = 800.0f * (1.0f - 0.55f / 11.0f);
    // Level: (800, uplift) twice; above: straight up once.
    EXPECT_NEAR(level.velocity().x, 2.0f * 800.0f * dt, 0.5f);
    EXPECT_NEAR(level.velocity().y, 2.0f * uplift * dt, 0.5f);
    EXPECT_NEAR(high.velocity().y, 800.0f * dt, 0.5f);
}

TEST_F(ExplosionTest, ABlastReachingABalloonSetsItsBarrelOffButTheCarOnlyDropsIt)
{
    FlyingBarrel& chained = Hanging(20.0f, 4.0f);
    // Visibility is reported by hand, for the barrel and its balloon separately, ahead of the
    // blast.
    chained.OnBecameVisible();
    chained.barrelBalloon->OnBecameVisible();
    Step(1);
    // As placed, the balloon at (20, 5.8) is about 6.6 m from this barrel at (24, 0.6), well
    // within a radius of 11 m.
    Barrel& barrel = GroundBarrel(24.0f);
    barrel.OnCollisionEnter2D(Impact(Other(Layers::CAR), 10.0f));
    EXPECT_TRUE(chained.barrelBalloon->destroyed);
    EXPECT_FALSE(chained.doExplosion);
    EXPECT_FALSE(chained.spriteRenderer->enabled()) << "the chain reaction blew the hanging barrel";

    FlyingBarrel& dropped = Hanging(60.0f, 4.0f);
    dropped.OnBecameVisible();
    // The car's touch takes the balloon away and turns the body dynamic, so the barrel falls from
    // y = 4 and needs time to reach the road.
    dropped.barrelBalloon->OnTriggerEnter2D(Other(Layers::CAR));
    EXPECT_TRUE(dropped.barrelBalloon->destroyed);
    EXPECT_EQ(dropped.rigidBody->bodyType(), RigidbodyType2D::Dynamic);
    EXPECT_TRUE(dropped.spriteRenderer->enabled()) << "falling, not exploded yet";
    Seconds(2.0f);
    EXPECT_FALSE(dropped.spriteRenderer->enabled()) << "it went off when it hit the road";
    // Two hanging barrels blew up in this test, yet a single report of this type is expected in
    // all.
    EXPECT_EQ(Reports(QuestManager::QuestTypes::BARRELS_3), 1);
}

TEST_F(ExplosionTest, ABeamTakesCratesByItsPictureThatFallAtTheCarsTouchAndBreakLater)
{
    GameObject& object = GameObject::Create("Beam");
    object.layer = Layers::BEAM;
    object.transform().SetPosition({30.0f, 3.0f, 0.0f});
    BrokenBeam* beam = nullptr;
    {
        // The picture and the number of parts are set while the guard is held, before the beam's
        // first step.
        LifecycleGuard guard;
        beam = &object.AddComponent<BrokenBeam>();
        beam->sprite = "most_damaged";
        beam->beamParts = 3;
    }
    Step(1);
    beam->CrateBeamParts();
    EXPECT_FALSE(beam->boxCollider2D->enabled());
    ObjectPooler* pool = LevelObjectPooler::I->brokenBeamOPs[3];
    std::vector<BrokenBeamCrate*> crates;
    // The crates the beam took are the active ones of this pool.
    for (GameObject* crate : pool->pooledObjects) {
        if (crate->activeSelf()) crates.push_back(crate->GetComponent<BrokenBeamCrate>());
    }
    ASSERT_EQ(crates.size(), 3u) << "every segment from pool 3";
    // The first crate lies 1.2 m left of the beam's centre at x = 30.
    EXPECT_NEAR(crates[0]->transform().position().x, 28.8f, 1e-3f);
    BrokenBeamCrate& crate = *crates[1];
    EXPECT_FLOAT_EQ(crate.brakeForce, 10.0f);
    Collider2D& road = Other(Layers::ROAD);
    // Five times `brakeForce`, but the crate has not been activated yet.
    crate.OnCollisionEnter2D(Impact(road, 50.0f));
    EXPECT_FALSE(crate.isDestroyed) << "a resting crate does not break";
    // The car's touch only activates the crate and lets it fall; breaking takes a later impact.
    crate.OnCollisionEnter2D(Impact(Other(Layers::CAR), 1.0f));
    EXPECT_TRUE(crate.isActivated);
    EXPECT_EQ(crate.rb2D->bodyType(), RigidbodyType2D::Dynamic);
    crate.OnCollisionEnter2D(Impact(road, 10.0f));
    EXPECT_FALSE(crate.isDestroyed) << "exactly brakeForce holds";
    crate.OnCollisionEnter2D(Impact(Other(Layers::WRECK), 0.5f));
    EXPECT_TRUE(crate.isDestroyed) << "a wreck breaks it at any speed";
    Seconds(3.5f);
    EXPECT_FALSE(crate.gameObject().activeSelf()) << "back in its pool once the shards are gone";
    // The flag must be cleared on the way back, or the crate would leave the pool already broken
    // the next time.
    EXPECT_FALSE(crate.isDestroyed);
}

} // namespace
