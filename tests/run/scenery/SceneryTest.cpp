/*
 * Checks trees that snap or tip, a background strip that follows the camera without gaps, and a
 * pool that changes how the car moves. Trees and water get their contacts by direct calls, while
 * the parallax layer is driven by moving the camera and stepping. The water test depends on the
 * order of its enter and exit calls, since the pool keeps track of how much of the car is inside.
 */
#include "run/obstacles/ObstacleFixture.h"

#include "platform/log/Log.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "run/scenery/Parallax.h"
#include "run/scenery/Tree.h"
#include "run/scenery/Water.h"
#include "vehicle/WaterCarCollider.h"
#include "zombies/SmallZombie.h"

using namespace dh;
using namespace dh::test;

namespace {

class SceneryTest : public ObstacleFixture {
protected:
    void SetUp() override
    {
        ObstacleFixture::SetUp();
        MakeObstacleRun();
    }
    // The tree's centre is at y = 3 and `breakPoint` is relative to it, so the break height is 3 -
    // 1.5 = 1.5 in the world. It is set under the guard, before the tree's first step.
    Tree& MakeTree(float x)
    {
        GameObject& object = GameObject::Create("Tree");
        object.layer = Layers::TREE;
        object.transform().SetPosition({x, 3.0f, 0.0f});
        Tree* tree = nullptr;
        {
            LifecycleGuard guard;
            tree = &object.AddComponent<Tree>();
            tree->breakPoint = {0.0f, -1.5f};   // 1.5 m above its foot
        }
        Step(1);
        return *tree;
    }
    LogCapture log;
};

TEST_F(SceneryTest, AHitBelowTheBreakPointSnapsTheTreeAndOneAboveTipsIt)
{
    Tree& snapped = MakeTree(20.0f);
    // Contact at y = 1.0, below the break height of 1.5: the joint lets go and the trunk is free.
    snapped.OnCollisionEnter2D(Impact(Other(Layers::CAR), 5.0f, {19.7f, 1.0f}));
    EXPECT_TRUE(snapped.beenTouched);
    EXPECT_FALSE(snapped.joint->enabled());
    EXPECT_EQ(snapped.rb->constraints(), RigidbodyConstraints2D::None);

    Tree& tipped = MakeTree(40.0f);
    EXPECT_EQ(tipped.rb->constraints(), RigidbodyConstraints2D::FreezeAll) << "frozen until touched";
    // Contact at y = 2.0, above the break height: the joint stays on, so the freed tree turns
    // about it.
    tipped.OnCollisionEnter2D(Impact(Other(Layers::CAR), 5.0f, {39.7f, 2.0f}));
    EXPECT_TRUE(tipped.joint->enabled());
    EXPECT_EQ(tipped.rb->constraints(), RigidbodyConstraints2D::None);
}

TEST_F(SceneryTest, AParallaxLayerOfThreeTilesWrapsItsLeftmostTileToTheRightEnd)
{
    GameObject& object = GameObject::Create("Far");
    Parallax* layer = nullptr;
    {
        LifecycleGuard guard;
        layer = &object.AddComponent<Parallax>();
        // One picture is enough; all three tiles share it.
        layer->sprites = {"levels_bg/desert_far"};
        layer->tileSize = {40.0f, 12.0f};
        layer->parallaxSpeed = {0.5f, 0.0f};
    }
    Step(2);
    ASSERT_EQ(layer->layers.size(), 3u);
    EXPECT_EQ(layer->leftIndex, 0);
    EXPECT_EQ(layer->rightIndex, 2);
    Transform& camera = Camera::main()->transform();
    int wraps = 0;
    int expectedLeft = 0;
    // 800 steps of half a metre, small enough that a step moves at most one tile.
    for (float x = 0.0f; x < 400.0f; x += 0.5f) {
        camera.SetPosition({x, 2.0f, -10.0f});
        const int left = layer->leftIndex;
        // Noted before the step, because the wrap happens inside it and changes `rightIndex`.
        const float rightmost = layer->layers[static_cast<size_t>(layer->rightIndex)]->position().x;
        Step(1);
        if (layer->leftIndex != left) {
            ++wraps;
            EXPECT_EQ(layer->rightIndex, left) << "the old leftmost tile is the rightmost now";
            // One tile width beyond the old right end. The margin of 1 m leaves room for the
            // strip's own movement in the same step.
            EXPECT_NEAR(layer->layers[static_cast<size_t>(left)]->position().x, rightmost + 40.0f, 1.0f);
            // The indices run in a ring: after tile 2 comes (2 + 1) % 3 = 0.
            expectedLeft = (left + 1) % 3;
            EXPECT_EQ(layer->leftIndex, expectedLeft);
        }
        // Every moment the view lies on the strip.
        float lo = 1e9f, hi = -1e9f;
        for (Transform* tile : layer->layers) {
            // Tiles are 40 m wide and placed by their centre, so each reaches 20 m to either side.
            lo = std::min(lo, tile->position().x - 20.0f);
            hi = std::max(hi, tile->position().x + 20.0f);
        }
        EXPECT_LT(lo, Camera::main()->ViewBounds().x);
        EXPECT_GT(hi, Camera::main()->ViewBounds().xMax());
    }
    // With half the camera's speed the view travels about 200 m along the strip, five tiles of 40
    // m; four leaves a margin for where the first wrap falls.
    EXPECT_GE(wraps, 4);

    const std::string before = layer->backgrounds[0]->spriteName();
    // No picture and three pictures are both refused with a logged message, and the tiles keep
    // what they show.
    for (const std::vector<std::string>& pictures : {std::vector<std::string>{}, {"a", "b", "c"}}) {
        layer->SetParallaxBacgroundSprites(pictures);
        EXPECT_TRUE(log.Contains("Sprites length has to be 1 or 2"));
        EXPECT_EQ(layer->backgrounds[0]->spriteName(), before);
    }
}

TEST_F(SceneryTest, ThePoolDivesTheCarOncePerEntryAndGivesItsGravityBack)
{
    GameObject& pool = GameObject::Create("Pool");
    pool.transform().SetPosition({30.0f, 0.0f, 0.0f});
    Water* water = nullptr;
    {
        LifecycleGuard guard;
        water = &pool.AddComponent<Water>();
        water->gravityScale = 1.0f;
        water->slowdownForce = 0.3f;
    }
    GameObject& area = GameObject::Create("CarCollider", &pool);
    auto& collider = area.AddComponent<WaterCarCollider>();
    Step(1);
    // Nothing above links the two: the collider has found the `Water` of its parent object by
    // itself.
    ASSERT_EQ(collider.water, water);

    CarController& car = Car();
    std::vector<Collider2D*> bodyColliders;
    for (Collider2D* c : car.body->attachedColliders()) bodyColliders.push_back(c);
    ASSERT_GE(bodyColliders.size(), 2u) << "the car's body has several colliders";

    collider.OnTriggerEnter2D(*bodyColliders[0]);
    EXPECT_TRUE(car.isInWater);
    EXPECT_FLOAT_EQ(car.body->gravityScale(), 1.0f);
    EXPECT_FLOAT_EQ(car.waterSlowdownForce, 0.3f);
    // A second collider of the same body entering is the same dive.
    car.waterSlowdownForce = -1.0f;
    // The -1 is a marker. Another dive would overwrite it with the pool's 0.3, so its survival
    // shows that none was started.
    collider.OnTriggerEnter2D(*bodyColliders[1]);
    EXPECT_FLOAT_EQ(car.waterSlowdownForce, -1.0f);
    // A wheel is not the car.
    collider.OnTriggerEnter2D(*car.wheelColliders[0]);
    EXPECT_FLOAT_EQ(car.waterSlowdownForce, -1.0f);

    // Two body colliders went in, so it takes two exits to end the dive. The wheel was not
    // counted, or the car would still be in the water after the second.
    collider.OnTriggerExit2D(*bodyColliders[0]);
    EXPECT_TRUE(car.isInWater) << "still partly in";
    collider.OnTriggerExit2D(*bodyColliders[1]);
    EXPECT_FALSE(car.isInWater);
    // The car's own gravity scale is 2; the pool had set it to 1.
    EXPECT_FLOAT_EQ(car.body->gravityScale(), 2.0f);

    collider.OnTriggerEnter2D(*bodyColliders[1]);
    // The marker is gone, since the count had fallen to zero and this entry is a first one again.
    EXPECT_FLOAT_EQ(car.waterSlowdownForce, 0.3f) << "a new entry dives again";

    // A zombie walking in drowns without paying.
    GameObject& walker = GameObject::Create("Zombie");
    walker.layer = Layers::ZOMBIE;
    walker.transform().SetPosition({28.0f, 0.0f, 0.0f});
    auto& zombie = walker.AddComponent<SmallZombie>();
    zombie.startAnimation = "walk";
    // Lets the zombie start up before its collider is used.
    Step(2);
    const int coins = LevelController::zombieCoins;
    collider.OnTriggerEnter2D(*zombie.colliders[0]);
    // Either outcome counts as drowned; what matters is that the coins stay the same.
    EXPECT_TRUE(zombie.isZombieDead || zombie.ragdollApplied);
    EXPECT_EQ(LevelController::zombieCoins, coins);
}

} // namespace
