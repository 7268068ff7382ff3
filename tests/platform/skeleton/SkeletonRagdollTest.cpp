/*
 * Tests the switch from a posed skeleton to physics bodies and back. The fixture builds a "leg"
 * zombie in the physics test world; Apply makes the bodies, Frames steps the simulation, and the
 * tests compare bodies, bones and renderer bounds. Further cases cover stop bones, removal, a
 * force given before a body exists, and an object without a skeleton.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/PhysicsFixture.h"
#include "platform/skeleton/SkeletonFixture.h"
#include "platform/skeleton/SkeletonRagdoll.h"
#include "platform/skeleton/SkeletonRenderer.h"
#include "support/AssetsRoot.h"

namespace dh {
namespace {

class SkeletonRagdollTest : public test::PhysicsTest {
protected:
    void SetUp() override
    {
        PhysicsTest::SetUp();
        // Must come before Initialize, which finds the "leg" skeleton by name under this assets
        // root.
        assets.emplace(DEADHILLS_TEST_DATA);
        GameObject& zombie = Object("Zombie", {3.0f, 2.0f});
        renderer = &zombie.AddComponent<SkeletonRenderer>();
        renderer->skeletonDataName = "leg";
        ASSERT_TRUE(renderer->Initialize());
        ragdoll = &zombie.AddComponent<SkeletonRagdoll>();
        ragdoll->rootMass = 4.0f;
        ragdoll->colliderLayer = 18;
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the assets root goes first, then the physics
        // world.
        assets.reset();
        PhysicsTest::TearDown();
    }

    std::optional<test::ScopedAssetsRoot> assets;
    SkeletonRenderer* renderer = nullptr;
    SkeletonRagdoll* ragdoll = nullptr;
};

TEST_F(SkeletonRagdollTest, OneBodyPerBoneWithRootMassAndInitialVelocity)
{
    ragdoll->Apply({2.0f, 5.0f});
    auto bodies = ragdoll->Bodies();
    ASSERT_EQ(bodies.size(), 2u);   // hip and leg; the lengthless root stays out
    EXPECT_EQ(ragdoll->RootRigidbody()->gameObject().name, "hip");
    EXPECT_FLOAT_EQ(bodies[0]->mass(), 4.0f);
    // The leg gets half the mass of the hip. SetRootMass keeps that ratio, which is why 10 on the
    // root gives 5 here further down.
    EXPECT_FLOAT_EQ(bodies[1]->mass(), 2.0f);
    EXPECT_EQ(bodies[1]->gameObject().layer, 18);
    EXPECT_NE(bodies[1]->GetComponent<HingeJoint2D>(), nullptr);
    // The hip starts where the posed bone is, and everything moves with the given velocity.
    EXPECT_NEAR(bodies[0]->position().x, 3.0f, 1e-4f);
    // The object stands at y 2 and the hip sits 1 above the skeleton's root, hence 3.
    EXPECT_NEAR(bodies[0]->position().y, 3.0f, 1e-4f);
    Frames(1);
    for (Rigidbody2D* body : bodies) {
        EXPECT_NEAR(body->velocity().x, 2.0f, 0.05f);
        // One frame of gravity has already acted: 5 - 9.81 / 60 is about 4.84.
        EXPECT_NEAR(body->velocity().y, 5.0f - 9.81f / 60.0f, 0.05f);
    }

    ragdoll->SetRootMass(10.0f);
    EXPECT_FLOAT_EQ(bodies[1]->mass(), 5.0f);
}

TEST_F(SkeletonRagdollTest, BonesAndBoundsFollowTheFallingBodies)
{
    Floor();
    Rect before = renderer->bounds();
    ragdoll->Apply();
    Frames(30);   // half a second of free fall: about 1.2 m
    Rect during = renderer->bounds();
    EXPECT_NEAR(during.y, before.y - 1.2f, 0.1f);
    // Only the bodies fall. The object keeps its place, so code that needs the corpse's position
    // has to read the root body or the bounds.
    EXPECT_EQ(renderer->transform().position(), Vector3(3.0f, 2.0f, 0.0f));
    const Bone& hip = renderer->skeleton().Bones()[1];
    EXPECT_NEAR(hip.world.tx, ragdoll->RootRigidbody()->position().x, 1e-4f);
    EXPECT_NEAR(hip.world.ty, ragdoll->RootRigidbody()->position().y, 1e-4f);

    Frames(180);   // lying on the floor, the knee within its limit
    EXPECT_GT(renderer->bounds().y, -0.15f);
    float bend = Mathf::DeltaAngle(ragdoll->Bodies()[0]->rotation(), ragdoll->Bodies()[1]->rotation());
    // The leg rests at -90 to the hip, so the limit applies to the distance from there: a bend of
    // -70 counts as 20. The extra 2 allows for the solver's slack.
    EXPECT_LE(std::fabs(bend - -90.0f), ragdoll->rotationLimit + 2.0f);
}

TEST_F(SkeletonRagdollTest, StopBonesEndTheChainAndRemoveRestoresTheSkeleton)
{
    ragdoll->stopBoneNames = {"hip"};
    ragdoll->Apply();
    // A stop bone still gets its own body; it is the bones below it, here the leg, that get none.
    EXPECT_EQ(ragdoll->Bodies().size(), 1u);
    ragdoll->Apply();   // a second call changes nothing
    EXPECT_EQ(ragdoll->Bodies().size(), 1u);
    ragdoll->Remove();
    EXPECT_FALSE(ragdoll->isActive());
    // The checks come two frames after Remove, so they do not demand that objects and bodies
    // vanish within the call itself.
    Frames(2);
    EXPECT_EQ(renderer->gameObject().Find("RagdollRoot"), nullptr);
    EXPECT_EQ(World().BodyCount(), 0u);
}

TEST_F(SkeletonRagdollTest, RootForceWaitsForABodyMadeLater)
{
    renderer->gameObject().SetActive(false);   // bodies of an inactive object are not made yet
    ragdoll->Apply();
    ASSERT_FALSE(ragdoll->RootRigidbody()->HasBody());
    // There is no body to push yet, so the force has to be kept until one has been made.
    ragdoll->AddRootForce({0.0f, 600.0f});
    renderer->gameObject().SetActive(true);
    Frames(1);
    Frames(1);
    // 600 N on the 4 kg hip for one step, shared through the knee with the 2 kg leg.
    EXPECT_GT(ragdoll->RootRigidbody()->velocity().y, 0.5f);
}

TEST_F(SkeletonRagdollTest, WithoutASkeletonNothingHappens)
{
    GameObject& empty = Object("Empty", {});
    auto& lonely = empty.AddComponent<SkeletonRagdoll>();
    LogCapture log;
    lonely.Apply();
    EXPECT_FALSE(lonely.isActive());
    EXPECT_EQ(lonely.RootRigidbody(), nullptr);
    EXPECT_TRUE(log.Contains("no skeleton"));
}

} // namespace
} // namespace dh
