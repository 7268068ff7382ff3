/*
 * Checks the camera's conversions between world and screen, its visible rectangle and the choice
 * of the main camera. The sizes follow from the fixture's 1920 x 1080 screen and orthographicSize,
 * which is half the view's height in units.
 */
#include "RenderFixture.h"

namespace dh {
namespace {

using CameraTest = RenderFixture;

TEST_F(CameraTest, ScreenAndWorldPointsRoundTripUnderRotation)
{
    camera->orthographicSize = 5.0f;
    camera->transform().localPosition = {3.0f, 1.0f, -10.0f};
    for (float degrees : {0.0f, 12.5f, -90.0f}) {
        camera->transform().localRotation = degrees;
        for (Vector3 world : {Vector3{3.0f, 1.0f, 0.0f}, Vector3{7.5f, -2.0f, 0.0f}, Vector3{-4.0f, 6.0f, 0.0f}}) {
            Vector3 screen = camera->WorldToScreenPoint(world);
            Vector3 back = camera->ScreenToWorldPoint(screen);
            EXPECT_NEAR(back.x, world.x, 1e-3f) << degrees;
            EXPECT_NEAR(back.y, world.y, 1e-3f) << degrees;
        }
    }
    camera->transform().localRotation = 0.0f;
    // The camera's position is the screen's centre; the top edge is orthographicSize above.
    Vector3 centre = camera->WorldToScreenPoint({3.0f, 1.0f, 0.0f});
    EXPECT_FLOAT_EQ(centre.x, 960.0f);
    EXPECT_FLOAT_EQ(centre.y, 540.0f);
    // The view's 10 units fill 1080 pixels, 108 a unit. The point is 5 above the centre: 540 + 5 *
    // 108 = 1080, so screen y grows upwards.
    EXPECT_FLOAT_EQ(camera->WorldToScreenPoint({3.0f, 6.0f, 0.0f}).y, 1080.0f);
}

TEST_F(CameraTest, ViewBoundsFollowAspectAndCoverARotatedView)
{
    camera->orthographicSize = 5.0f;
    Rect view = camera->ViewBounds();
    EXPECT_NEAR(view.width, 2.0f * 5.0f * 1920.0f / 1080.0f, 1e-4f);
    EXPECT_NEAR(view.height, 10.0f, 1e-4f);
    Screen::width = 1440;  // 4:3
    EXPECT_NEAR(camera->ViewBounds().width, 2.0f * 5.0f * 4.0f / 3.0f, 1e-4f);
    Screen::width = 1920;
    // A quarter turn swaps the sides of the covering rectangle: 17.8 x 10 becomes 10 x 17.8.
    camera->transform().localRotation = 90.0f;
    Rect turned = camera->ViewBounds();
    EXPECT_NEAR(turned.width, 10.0f, 1e-3f);
    EXPECT_NEAR(turned.height, view.width, 1e-3f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledMainCamera)
{
    GameObject& ui = GameObject::Create("UI Camera");
    Camera& uiCamera = ui.AddComponent<Camera>();
    uiCamera.isMainCamera = false;
    EXPECT_EQ(Camera::main(), camera);
    GameObject& second = GameObject::Create("Second");
    Camera& other = second.AddComponent<Camera>();
    // Disabling the component and deactivating the whole object both take a camera out of the
    // choice. The UI camera never steps in, so null is left.
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::main(), &other);
    second.SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

} // namespace
} // namespace dh
