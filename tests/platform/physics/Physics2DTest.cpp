/*
 * Tests the static query and settings calls, which work on the world of the active scene. Queries
 * are made right after the objects are built, with no frame in between, so colliders must be
 * findable as soon as they exist. Layer rules are tested by letting things fall: a body that
 * ignores the floor's layer ends far below it, one that doesn't comes to rest on top.
 */
#include "PhysicsFixture.h"
#include "core/Layers.h"
#include "platform/physics/Physics2D.h"

using namespace dh;
using namespace dh::test;

namespace {

class Physics2DTest : public PhysicsTest {};

TEST_F(Physics2DTest, RaycastFindsTheClosestHitOnTheMaskedLayers)
{
    Floor(Layers::ROAD);
    Crate("Crate", {0.0f, 0.5f}, Layers::OBSTACLE);
    struct Case {
        uint32_t mask;
        const char* expected;  // nullptr: no hit
        float distance;
    };
    // The ray starts at y = 5 and points down. The crate's top is at y = 1, hence 4, and the
    // floor's at 0, hence 5. The ROAD mask must see the floor through the crate, and the two-layer
    // mask must pick the nearer hit.
    const Case cases[] = {
        {Physics2D::AllLayers, "Crate", 4.0f},
        {Layers::Mask(Layers::ROAD), "Floor", 5.0f},
        {Layers::Mask(Layers::ROAD, Layers::OBSTACLE), "Crate", 4.0f},
        {Layers::Mask(Layers::DECOR), nullptr, 0.0f},
    };
    for (const Case& c : cases) {
        RaycastHit2D hit = Physics2D::Raycast({0.0f, 5.0f}, {0.0f, -1.0f}, 10.0f, c.mask);
        if (!c.expected) {
            EXPECT_FALSE(hit) << c.mask;
            continue;
        }
        ASSERT_TRUE(hit) << c.mask;
        EXPECT_EQ(hit.collider->gameObject().name, c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        EXPECT_NEAR(hit.point.y, 5.0f - c.distance, 1e-3f);
        EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
        EXPECT_EQ(hit.rigidbody, hit.collider->attachedRigidbody());
    }
    // Three metres end at y = 2, one metre above the crate.
    EXPECT_FALSE(Physics2D::Raycast({0.0f, 5.0f}, {0.0f, -1.0f}, 3.0f));  // too short
    // A zero vector can't be normalised, so it has to count as a miss.
    EXPECT_FALSE(Physics2D::Raycast({0.0f, 5.0f}, {0.0f, 0.0f}));         // no direction
}

TEST_F(Physics2DTest, OverlapCircleHonoursTheMaskAndNamesEachColliderOnce)
{
    GameObject& ground = Object("Ground", {0.0f, 0.0f}, Layers::ROAD);
    Body(ground, RigidbodyType2D::Static);
    std::vector<Vector2> bumpy;
    // Builds 41 points half a metre apart in a zigzag 0.1 m high. A circle of radius 2 covers
    // several of the 40 segments, so Ground would be listed more than once if hits were not merged
    // per collider.
    for (int i = 0; i <= 40; ++i) bumpy.push_back({-10.0f + i * 0.5f, (i % 2) * 0.1f});
    ground.AddComponent<ChainCollider2D>().SetPoints(bumpy);
    Crate("Crate", {0.0f, 0.6f}, Layers::OBSTACLE);
    Crate("Far", {6.0f, 0.6f}, Layers::OBSTACLE);

    auto names = [](const std::vector<Collider2D*>& found) {
        std::vector<std::string> out;
        for (Collider2D* c : found) out.push_back(c->gameObject().name);
        // Sorted so that the checks don't depend on the order in which the query finds things.
        std::sort(out.begin(), out.end());
        return out;
    };
    EXPECT_EQ(names(Physics2D::OverlapCircleAll({0.0f, 0.5f}, 2.0f)), (std::vector<std::string>{"Crate", "Ground"}));
    EXPECT_EQ(names(Physics2D::OverlapCircleAll({0.0f, 0.5f}, 2.0f, Layers::Mask(Layers::OBSTACLE))),
              (std::vector<std::string>{"Crate"}));
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0.0f, 0.5f}, 2.0f, Layers::Mask(Layers::ZOMBIE)).empty());
    // The circle reaches down to y = 0.9 and Far's top is at 1.1, so they overlap by 0.2.
    Collider2D* one = Physics2D::OverlapCircle({6.0f, 1.5f}, 0.6f, Layers::Mask(Layers::OBSTACLE));
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->gameObject().name, "Far");
}

TEST_F(Physics2DTest, LayersTheMatrixExcludesPassThroughEachOther)
{
    Floor(Layers::ROAD);
    Physics2D::IgnoreLayerCollision(Layers::ROAD, Layers::ZOMBIEBONE);
    // Asked with the layers swapped: the rule holds for a pair in either order.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(Layers::ZOMBIEBONE, Layers::ROAD));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(Layers::ROAD, Layers::OBSTACLE));
    GameObject& bone = Crate("Bone", {-3.0f, 1.0f}, Layers::ZOMBIEBONE);
    GameObject& crate = Crate("Crate", {3.0f, 1.0f}, Layers::OBSTACLE);
    Frames(60);
    EXPECT_LT(bone.transform().position().y, -2.0f);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.05f);

    // Moving the resting crate onto the ignored layer lets it drop too.
    crate.layer = Layers::ZOMBIEBONE;
    // The crate already rests on the floor, so the new layer has to undo an existing contact and
    // not just filter later ones.
    Frames(60);
    EXPECT_LT(crate.transform().position().y, -2.0f);

    // Changing the matrix mid-scene applies to bodies already touching.
    GameObject& other = Crate("Other", {10.0f, 1.0f}, Layers::OBSTACLE);
    Frames(60);
    Physics2D::IgnoreLayerCollision(Layers::ROAD, Layers::OBSTACLE);
    Frames(60);
    EXPECT_LT(other.transform().position().y, -2.0f);
}

TEST_F(Physics2DTest, EachSceneHasItsOwnMatrixAndGravity)
{
    Physics2D::IgnoreLayerCollision(Layers::CAR, Layers::ZOMBIE);
    Physics2D::SetGravity({0.0f, -1.0f});
    // The rule and the gravity set above belong to the old scene's world. The new one must start
    // with the defaults, not inherit them.
    SceneManager::ReplaceActiveScene("next");
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(Layers::CAR, Layers::ZOMBIE));
    EXPECT_NEAR(Physics2D::gravity().y, -9.81f, 1e-6f);
}

} // namespace
