/*
 * Runs skeleton components inside the real scene manager and game loop, frame by frame at 60 per
 * second. The tests watch how animation, renderer, ragdoll and camera visibility affect one
 * another, including when the skeleton cannot be loaded, and finish with the demo scene. Scenes,
 * loop and screen size are static state shared between tests, so the fixture resets them before
 * each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "platform/loop/GameLoop.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneManager.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonRagdoll.h"
#include "platform/skeleton/SkeletonRenderer.h"
#include "support/VisibilityLog.h"

namespace dh {
namespace {

using test::VisibilityLog;

class SkeletonSceneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SceneManager::Reset();
        GameLoop::Reset();
        // Width and height fix the aspect ratio at 16:9, so the camera's half height of 5 gives
        // the half width of 8.9 that the visibility test relies on.
        Screen::width = 1920;
        Screen::height = 1080;
    }
    void TearDown() override { SceneManager::Reset(); }
    static void Run(float seconds)
    {
        // Rounds to whole frames: 0.25 s becomes 15 frames and 0.2 s becomes 12.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) GameLoop::RunFrame(1.0f / 60.0f);
    }
    static void AddCamera()
    {
        GameObject& object = GameObject::Create("Main Camera");
        object.transform().localPosition = {0.0f, 0.0f, -10.0f};
        object.AddComponent<Camera>().orthographicSize = 5.0f;   // sees x -8.9..8.9
    }
};

TEST_F(SkeletonSceneTest, AFlyingCorpseComesIntoViewWhileItsObjectStaysOut)
{
    AddCamera();
    GameObject& zombie = GameObject::Create("Zombie");
    // Well to the left of the visible edge at -8.9, so nothing of the zombie is in view at first.
    zombie.transform().localPosition = {-14.0f, -2.0f, 0.0f};
    SkeletonAnimation::AddTo(zombie, "small_zombie", "", "Run");
    auto& log = zombie.AddComponent<VisibilityLog>();
    auto& ragdoll = zombie.AddComponent<SkeletonRagdoll>();
    Run(0.2f);
    EXPECT_TRUE(log.events.empty());
    // At 14 m/s to the right, one second carries the corpse roughly from x -14 to the middle of
    // the view.
    ragdoll.Apply({14.0f, 6.0f});
    Run(1.0f);
    // Exactly one entry: the corpse comes into view and does not drop out again during the run.
    EXPECT_EQ(log.events, std::vector<std::string>{"visible"});
    EXPECT_FLOAT_EQ(zombie.transform().position().x, -14.0f);
    EXPECT_GT(zombie.GetComponent<SkeletonRenderer>()->bounds().center().x, -8.0f);
}

TEST_F(SkeletonSceneTest, SwitchedOffAnimationHoldsItsPoseAndStaysDrawn)
{
    AddCamera();
    GameObject& zombie = GameObject::Create("Zombie");
    auto& animation = SkeletonAnimation::AddTo(zombie, "small_zombie", "Vampire", "walk");
    auto& renderer = *zombie.GetComponent<SkeletonRenderer>();
    Run(0.3f);
    EXPECT_TRUE(renderer.isVisible());
    // Only the animation component is switched off. The renderer stays on and keeps drawing the
    // last pose.
    animation.SetEnabled(false);
    const float held = animation.skeleton().FindBone("thigh_front")->local.rotation;
    Run(0.4f);
    EXPECT_TRUE(renderer.isVisible());
    EXPECT_FLOAT_EQ(animation.skeleton().FindBone("thigh_front")->local.rotation, held);
    animation.SetEnabled(true);
    Run(0.2f);
    // Shows that the equality above came from switching off, and not from a thigh that the walk
    // never moves.
    EXPECT_NE(animation.skeleton().FindBone("thigh_front")->local.rotation, held);
}

TEST_F(SkeletonSceneTest, SkinChangeKeepsTheRunningAnimation)
{
    GameObject& zombie = GameObject::Create("Zombie");
    auto& animation = SkeletonAnimation::AddTo(zombie, "small_zombie", "", "Run");
    Run(0.25f);
    Skeleton& skeleton = animation.skeleton();
    ASSERT_TRUE(skeleton.SetSkin(10));
    // The order matters: resetting the slots puts the new skin's attachments in place, and Apply
    // then lays the current animation over them. Neither step restarts the track, so its time is
    // still 0.25 s afterwards.
    skeleton.SetSlotsToSetupPose();
    animation.state().Apply(skeleton);
    EXPECT_EQ(skeleton.Skin().name, "Electric");
    EXPECT_EQ(animation.state().GetCurrent(0)->AnimationName(), "Run");
    EXPECT_NEAR(animation.state().GetCurrent(0)->trackTime, 0.25f, 1e-3f);
}

TEST_F(SkeletonSceneTest, AMissingSkeletonIsLoggedAndTheZombieStillRuns)
{
    LogCapture log;
    GameObject& zombie = GameObject::Create("Zombie");
    // AddTo still returns a usable component here. Its state and skeleton refuse requests with
    // null or false, so callers need no special case.
    auto& animation = SkeletonAnimation::AddTo(zombie, "no_such_zombie", "Green", "walk");
    auto& ragdoll = zombie.AddComponent<SkeletonRagdoll>();
    EXPECT_TRUE(log.Contains("no_such_zombie"));
    EXPECT_EQ(animation.state().SetAnimation(0, "walk", true), nullptr);
    EXPECT_FALSE(animation.skeleton().SetSkin(3));
    ragdoll.Apply();
    EXPECT_FALSE(ragdoll.isActive());
    Run(0.1f);
    // With no attachments to enclose, the bounds have zero width, even after frames have run.
    EXPECT_EQ(zombie.GetComponent<SkeletonRenderer>()->bounds().width, 0.0f);
}

TEST_F(SkeletonSceneTest, DemoAnimatesThenEveryZombieFallsAsARagdoll)
{
    // Captured before the scene loads, so errors logged during loading fail the last check too.
    LogCapture log;
    SceneManager::LoadScene("zombie_demo");
    Run(1.0f);
    std::vector<SkeletonRagdoll*> ragdolls;
    SceneManager::ActiveScene().Find("Zombie Demo")->GetComponentsInChildren(ragdolls);
    ASSERT_EQ(ragdolls.size(), 7u);
    // After one second the zombies must still be animating; the ragdolls have to start within the
    // four seconds that follow.
    for (SkeletonRagdoll* ragdoll : ragdolls) EXPECT_FALSE(ragdoll->isActive());
    Run(4.0f);
    for (SkeletonRagdoll* ragdoll : ragdolls) {
        ASSERT_TRUE(ragdoll->isActive()) << ragdoll->gameObject().name;
        // Resting on the ground, not through it.
        EXPECT_GT(ragdoll->RootRigidbody()->position().y, -6.5f) << ragdoll->gameObject().name;
    }
    for (const std::string& line : log.Lines()) EXPECT_FALSE(line.starts_with("error")) << line;
}

} // namespace
} // namespace dh
