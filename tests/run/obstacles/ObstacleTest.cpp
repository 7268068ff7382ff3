/*
 * Follows pooled obstacles through a full cycle: taken from the pool, broken by an impact,
 * scattered in pieces, then returned whole. Breaking hides the obstacle's own sprite and activates
 * its parts; the obstacle goes back once every part has reported itself gone. The tests check that
 * neither repeated contacts nor an early switch-off leave a count or a timer behind that would
 * disturb the next use. The last test lets the car itself do the breaking instead of a made-up
 * impact.
 */
#include "run/obstacles/ObstacleFixture.h"

#include "platform/render/SpriteRenderer.h"
#include "run/obstacles/Obstacle.h"
#include "run/obstacles/ObstaclePart.h"

using namespace dh;
using namespace dh::test;

namespace {

class ObstacleTest : public ObstacleFixture {
protected:
    void SetUp() override
    {
        ObstacleFixture::SetUp();
        MakeObstacleRun();
    }
    // Takes a crate from the first crate pool and steps once, so that it is ready, its
    // `brakeForce` included, when a test gets it.
    Obstacle& Crate(float x = 6.0f)
    {
        GameObject& object = Place(LevelObjectPooler::I->crateOPs[0], x);
        Step(1);
        return *object.GetComponent<Obstacle>();
    }
    static int CrateReports()
    {
        int count = 0;
        for (const auto& report : QuestManager::Reports()) {
            if (report.types.front() == QuestManager::QuestTypes::CRATES) ++count;
        }
        return count;
    }
};

TEST_F(ObstacleTest, BreaksOnlyAboveItsBrakeForceOrOnTheSaw)
{
    Obstacle& crate = Crate();
    EXPECT_GE(crate.brakeForce, 3.0f);
    EXPECT_LE(crate.brakeForce, 7.0f);
    // A crate's own value may be anything from 3 to 7, so it is fixed here to give the impacts
    // below a known limit.
    crate.brakeForce = 5.0f;
    Collider2D& road = Other(Layers::ROAD);
    crate.OnCollisionEnter2D(Impact(road, 5.0f));
    EXPECT_FALSE(crate.isDestroyed) << "an impact at exactly brakeForce breaks nothing";
    // The comparison is strict: 5.0 holds and 5.01 breaks.
    crate.OnCollisionEnter2D(Impact(road, 5.01f));
    EXPECT_TRUE(crate.isDestroyed);
    EXPECT_FALSE(crate.spriteRenderer->enabled());
    EXPECT_EQ(CrateReports(), 1);
    for (ObstaclePart* part : crate.obstacleParts) EXPECT_TRUE(part->gameObject().activeSelf());

    // The other contacts of the same step find it broken already.
    crate.OnCollisionEnter2D(Impact(road, 20.0f));
    EXPECT_EQ(CrateReports(), 1);

    Obstacle& cone = *Place(LevelObjectPooler::I->coneOP, 9.0f).GetComponent<Obstacle>();
    Step(1);
    EXPECT_FLOAT_EQ(cone.brakeForce, 6.0f) << "obstacles that are not crates break above 6";
    // Speed 0 shows that the saw's layer alone decides, not the force.
    cone.OnCollisionEnter2D(Impact(Other(Layers::CIRCULAR), 0.0f));
    EXPECT_TRUE(cone.isDestroyed) << "the saw breaks it at any speed";
}

TEST_F(ObstacleTest, GoesBackToItsPoolOnceWhenEveryPieceIsGone)
{
    Obstacle& crate = Crate();
    GameObject& object = crate.gameObject();
    // Broken directly, without an impact, because only the way back to the pool matters here.
    crate.Destroy();
    // One piece leaves the view at once, and leaves it again: it counts once.
    crate.obstacleParts[0]->OnBecameInvisible();
    crate.obstacleParts[0]->OnBecameInvisible();
    EXPECT_EQ(crate.destroyedCratePartsCount, 1);
    EXPECT_TRUE(object.activeSelf());
    // Long enough for the remaining pieces to vanish by themselves. With the last one the count
    // returns to 0, ready for another break.
    Seconds(3.2f);
    EXPECT_FALSE(object.activeSelf()) << "the last piece gone puts the obstacle back";
    EXPECT_EQ(crate.destroyedCratePartsCount, 0);
    EXPECT_TRUE(crate.spriteRenderer->enabled());
    for (ObstaclePart* part : crate.obstacleParts) EXPECT_FALSE(part->gameObject().activeSelf());

    // Taken again at once: nothing left over from the first break sends it back.
    EXPECT_EQ(LevelObjectPooler::I->crateOPs[0]->GetObject(), &object);
    // The pool hands out the same object, still inactive; activating it is the caller's part.
    object.SetActive(true);
    // Longer than the 3.2 s the pieces were given above, so a timer left from the first break
    // would have fired by now.
    Seconds(4.0f);
    EXPECT_TRUE(object.activeSelf());
    EXPECT_FALSE(crate.IsBroken());
}

TEST_F(ObstacleTest, AnObstacleSwitchedOffWhileItsPiecesFlyComesBackWhole)
{
    Obstacle& crate = Crate();
    crate.Destroy();
    // Switching off has to undo the break at once: sprite back on, parts off, no longer broken.
    crate.gameObject().SetActive(false);   // the collector passed it
    EXPECT_FALSE(crate.IsBroken());
    EXPECT_TRUE(crate.spriteRenderer->enabled());
    for (ObstaclePart* part : crate.obstacleParts) EXPECT_FALSE(part->gameObject().activeSelf());
    crate.gameObject().SetActive(true);
    Seconds(4.0f);
    EXPECT_TRUE(crate.gameObject().activeSelf());
}

TEST_F(ObstacleTest, APoolThatMayNotGrowRunsDry)
{
    ObjectPooler* pool = LevelObjectPooler::I->chestOP;
    pool->canGrow = false;
    // With every object in use the pool has nothing free to give, and null is its answer when it
    // may not grow.
    for (GameObject* object : pool->pooledObjects) object->SetActive(true);
    EXPECT_EQ(pool->GetObject(), nullptr);
    pool->canGrow = true;
    const size_t before = pool->pooledObjects.size();
    GameObject* grown = pool->GetObject();
    ASSERT_NE(grown, nullptr);
    // A grown object joins the pool's list inactive, like the others it hands out.
    EXPECT_FALSE(grown->activeSelf());
    EXPECT_EQ(pool->pooledObjects.size(), before + 1);
}

TEST_F(ObstacleTest, ACrateDrivenIntoBreaksAndScattersItsPieces)
{
    Obstacle& crate = Crate(8.0f);
    // The gas stays down for 4 s, so contact and breaking come from the physics steps.
    Car().GasDown();
    Seconds(4.0f);
    EXPECT_TRUE(crate.isDestroyed) << "the car drove through the crate";
}

} // namespace
