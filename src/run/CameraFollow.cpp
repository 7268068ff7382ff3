/*
 * Moves the run camera after the car each frame, drags a wall along behind the view and tweens the
 * zoom. Init takes the car from the LevelController, records the starting distances and enables
 * the component. From then on LateUpdate picks a target in FollowStep, and MoveTowards eases the
 * camera to it. The car positions of the two previous updates tell which way it is driving.
 */
#include "run/CameraFollow.h"

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "platform/time/Time.h"
#include "platform/tween/WTween.h"
#include "run/LevelController.h"
#include "vehicle/CarController.h"

namespace dh {

DH_REGISTER_COMPONENT(CameraFollow);

void CameraFollow::ReadProperties(PropertyReader& reader)
{
    reader.Read("smoothSpeed", smoothSpeed);
    reader.Ref("gameCamera", gameCamera);
    reader.Read("cameraOffset", cameraOffset);
    reader.Read("cameraZoomSpeed", cameraZoomSpeed);
    reader.Ref("leftWall", leftWall);
    reader.Read("leftWallOffset", leftWallOffset);
    reader.Read("speedToZoom", speedToZoom);
}

// The follow logic runs only once the run controller has called Init.
void CameraFollow::Awake()
{
    if (!gameCamera) gameCamera = GetComponent<Camera>();
    SetEnabled(false);
}

// If the camera, the level controller or its car is missing, this returns early and the component
// stays disabled as Awake left it.
void CameraFollow::Init()
{
    if (!gameCamera || !LevelController::I || !LevelController::I->carController) return;
    carController = LevelController::I->carController;
    cameraZoomOutSize = 12.0f;
    float ratio = Screen::aspect();
    // Screens near 4:3 get a larger view: a size of 5 becomes 5.65. The zoom-in size is stored
    // afterwards so that ZoomIn returns to the enlarged value.
    if (ratio > 1.3f && ratio < 1.5f) gameCamera->orthographicSize *= 1.13f;
    cameraZoomInSize = gameCamera->orthographicSize;

    Transform& cam = gameCamera->transform();
    Vector3 carPosition = carController->transform().position();
    cam.SetPosition(carPosition + cameraOffset);
    newPosition = carPosition;
    oldPosition = carPosition;

    float height = 2.0f * gameCamera->orthographicSize;
    float width = ratio * height;
    Vector3 c = cam.position();
    cameraBounds = {c.x - width * 0.5f, c.y - height * 0.5f, width, height};

    PlaceWall(cam.position());
    // Measured right after placing the wall, so it equals the horizontal part of leftWallOffset,
    // 16 by default. FollowStep compares against it to decide when the wall must move up.
    wallCameraMinDist = leftWall ? std::fabs(cam.position().x - leftWall->transform().position().x) : 0.0f;
    SetEnabled(true);
}

void CameraFollow::PlaceWall(Vector3 cameraPosition)
{
    if (leftWall) leftWall->transform().SetPosition(cameraPosition + leftWallOffset);
}

void CameraFollow::LateUpdate()
{
    if (!carController || !gameCamera) return;
    FollowStep();
    // Recorded after the step, so FollowStep compares positions from the two previous frames. Both
    // are equal after Init, which counts as driving forward.
    oldPosition = newPosition;
    newPosition = carController->transform().position();
}

void CameraFollow::FollowStep()
{
    Transform& cam = gameCamera->transform();
    Vector3 camera = cam.position();
    Vector3 car = carController->transform().position();
    float half = cameraBounds.width * 0.5f;
    // Without a wall this is minus infinity, so the wall counts as out of view and the camera
    // follows freely.
    float wallX = leftWall ? leftWall->transform().position().x : -INFINITY;
    bool wallOutOfView = wallX <= camera.x - half;
    Vector3 follow = car + cameraOffset;
    // Keeps the camera's x but still takes the car's height.
    Vector3 hold{camera.x, car.y + cameraOffset.y, camera.z};

    if (newPosition.x >= oldPosition.x) {
        // With the wall in view, the camera waits until the car is back at its usual place in the
        // frame. With an x offset of 6 and the camera at 20, that is x 14.
        if (wallOutOfView || car.x >= camera.x - cameraOffset.x) {
            MoveTowards(follow);
            Vector3 moved = cam.position();
            // Only a gap wider than the starting one moves the wall, so it advances with the
            // camera and stays put when the camera backs up.
            if (leftWall && std::fabs(moved.x - leftWall->transform().position().x) > wallCameraMinDist) PlaceWall(moved);
        } else {
            MoveTowards(hold);
        }
    } else {
        // With the wall 16 behind and half a view width of 8, a camera that reached 20 left the
        // wall at 4, so it can back up to about 12 before holding.
        MoveTowards(wallOutOfView ? follow : hold);
    }
}

// Critically damped in x and z; y snaps so the camera never lags vertically.
void CameraFollow::MoveTowards(Vector3 target)
{
    desiredPosition = target;
    Vector3 current = gameCamera->transform().position();
    float dt = Time::deltaTime;
    smoothedPosition.x = Mathf::SmoothDamp(current.x, target.x, velocity.x, smoothSpeed, dt);
    smoothedPosition.z = Mathf::SmoothDamp(current.z, target.z, velocity.z, smoothSpeed, dt);
    smoothedPosition.y = target.y;
    gameCamera->transform().SetPosition(smoothedPosition);
}

void CameraFollow::ZoomOut() { Zoom(cameraZoomOutSize, true); }
void CameraFollow::ZoomIn() { Zoom(cameraZoomInSize, false); }

void CameraFollow::Zoom(float size, bool zoomedOut)
{
    if (!gameCamera) return;
    // Ends a zoom still running, so two tweens never write the size at once; the new one starts
    // from the current size.
    WTween::Kill(TweenTag(zoomTweenId));
    Camera* cam = gameCamera;
    WTween::To([cam] { return cam->orthographicSize; }, [cam](float s) { cam->orthographicSize = s; }, size,
               cameraZoomSpeed)
        .SetId(zoomTweenId)
        .SetTarget(TweenTag(*cam));
    isZoomedOut = zoomedOut;
}

} // namespace dh
