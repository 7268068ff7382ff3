/*
 * Tests the camera that follows the car, together with the wall behind it, the zoom and the
 * shakes. The follow tests build a run with a camera and wall wired in, then either drive the car
 * or place its body directly and compare positions after stepping. The shake tests need no run and
 * watch the rotation of a plain object. Their waits are chosen to end on a known side of the
 * shake's duration.
 */
#include "vehicle/RunFixture.h"

#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "run/CameraFollow.h"
#include "run/CameraShake.h"

using namespace dh;
using namespace dh::test;

namespace {

class CameraFollowTest : public RunFixture {
protected:
    void TearDown() override
    {
        // The screen size is static, so a test that changed it would otherwise pass its shape on
        // to the next one.
        Screen::width = 1920;
        Screen::height = 1080;
        RunFixture::TearDown();
    }

    CameraFollow& MakeFollowedRun(int screenWidth = 1920, int screenHeight = 1080)
    {
        GameObject& cameraObject = GameObject::Create("Camera");
        auto& camera = cameraObject.AddComponent<Camera>();
        camera.orthographicSize = 8.0f;
        auto& follow = cameraObject.AddComponent<CameraFollow>();
        follow.gameCamera = &camera;
        GameObject& wall = GameObject::Create("LeftWall");
        follow.leftWall = &wall;
        // With a half-height of 8 on a 16:9 screen the view reaches about 14.2 units to each side,
        // so an offset of 10 is visible.
        follow.leftWallOffset = {-10.0f, 0.0f, 0.0f};  // inside the view at the start
        LevelController& run = MakeRun(Flat(), 0.0f);
        run.camerafollow = &follow;
        // Set last: stepping the run may size the screen from the render backend.
        Screen::width = screenWidth;
        Screen::height = screenHeight;
        // Init fits the view to the screen's shape, so it has to come after the size is set: 1024
        // x 768 widens 8 to 9.04.
        follow.Init();
        return follow;
    }
};

TEST_F(CameraFollowTest, AFourByThreeScreenSeesThirteenPercentMore)
{
    EXPECT_FLOAT_EQ(MakeFollowedRun(1024, 768).gameCamera->orthographicSize, 8.0f * 1.13f);
    // A second set-up gives the other screen shape a run of its own.
    SetUp();
    EXPECT_FLOAT_EQ(MakeFollowedRun(1920, 1080).gameCamera->orthographicSize, 8.0f);
}

TEST_F(CameraFollowTest, ReversingWhileTheWallIsInViewOnlyFollowsVertically)
{
    CameraFollow& follow = MakeFollowedRun();
    Transform& camera = follow.gameCamera->transform();
    Step(2);
    float x = camera.position().x;
    Rigidbody2D& body = *Car().body;
    for (int i = 0; i < 30; ++i) {
        // Placing the body directly gives an exact path: 30 steps move it 1.5 left and 0.6 up, and
        // only the upward part may reach the camera.
        body.SetPosition(body.position() + Vector2{-0.05f, 0.02f});
        Step(1);
    }
    EXPECT_NEAR(camera.position().x, x, 1e-3f);
    EXPECT_NEAR(camera.position().y, Car().transform().position().y + follow.cameraOffset.y, 1e-3f);
}

TEST_F(CameraFollowTest, DrivingRightPullsTheCameraAndTheWallAlong)
{
    CameraFollow& follow = MakeFollowedRun();
    float wallX = follow.leftWall->transform().position().x;
    Car().GasDown();
    Seconds(5.0f);
    Transform& camera = follow.gameCamera->transform();
    EXPECT_NEAR(camera.position().x, Car().transform().position().x + follow.cameraOffset.x, 1.5f);
    EXPECT_GT(follow.leftWall->transform().position().x, wallX + 10.0f);
    // Once pulled along, the wall trails the camera by its minimum distance, within a small
    // tolerance.
    EXPECT_NEAR(camera.position().x - follow.leftWall->transform().position().x, follow.wallCameraMinDist, 0.6f);
}

TEST_F(CameraFollowTest, ZoomOutCancelsARunningZoomIn)
{
    CameraFollow& follow = MakeFollowedRun();
    follow.cameraZoomSpeed = 1.0f;
    follow.ZoomOut();
    Seconds(0.5f);
    follow.ZoomIn();
    Seconds(0.2f);
    // The zoom in has had only 0.2 s. If it kept running beside this zoom out, the two would pull
    // the size in opposite directions.
    follow.ZoomOut();
    Seconds(1.2f);
    EXPECT_FLOAT_EQ(follow.gameCamera->orthographicSize, 12.0f);
    EXPECT_TRUE(follow.isZoomedOut);
}

TEST_F(CameraFollowTest, AShakeWithoutDamperKeepsItsStrengthAndSnapsBack)
{
    GameObject& holder = GameObject::Create("Shaker");
    auto& shake = holder.AddComponent<CameraShake>();
    GameObject& target = GameObject::Create("Window");
    // A resting angle other than zero shows that the shake returns to where it began and not
    // simply to 0.
    target.transform().localRotation = 3.0f;
    shake.StartCoroutine(CameraShake::ShakeRotationTransform(&target.transform(), 3.0f, 0.9f, 20.0f, 2.6f, std::nullopt));
    float widest = 0.0f;
    for (int i = 0; i < 60; ++i) {
        Step(1);
        widest = std::max(widest, std::fabs(target.transform().localRotation - 3.0f));
    }
    // The strength of 2.6 is the full width of the swing, so each side gets at most half, 1.3.
    EXPECT_LE(widest, 1.3f + 1e-4f);
    EXPECT_GT(widest, 0.1f);
    EXPECT_FLOAT_EQ(target.transform().localRotation, 3.0f);
}

TEST_F(CameraFollowTest, ShakingAgainRestartsTheShake)
{
    GameObject& cameraObject = GameObject::Create("Camera");
    auto& camera = cameraObject.AddComponent<Camera>();
    auto& shake = cameraObject.AddComponent<CameraShake>();
    shake.mainCamera = &camera;
    shake.duration = 1.0f;
    Step(1);
    shake.ShakeCamera();
    Seconds(0.8f);
    shake.ShakeCamera();
    // This is 1.3 s after the first shake began but only 0.5 s after the second, so movement here
    // proves the restart. A further 0.6 s passes the one-second duration.
    Seconds(0.5f);
    EXPECT_NE(cameraObject.transform().localRotation, 0.0f);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(cameraObject.transform().localRotation, 0.0f);
}

} // namespace
