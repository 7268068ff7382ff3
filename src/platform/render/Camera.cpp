/*
 * Converts between world units and screen pixels for a view that may be turned, and keeps the list
 * of enabled cameras from which the main one is picked. Both point conversions work relative to
 * the camera's position and rotation, with the scale set by orthographicSize against the screen
 * height. They are inverses of each other, so a change to one must be mirrored in the other.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/math/Mathf.h"
#include "platform/render/Screen.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"

namespace dh {

DH_REGISTER_COMPONENT(Camera);

namespace {

std::vector<Camera*>& EnabledCameras()
{
    static std::vector<Camera*> cameras;
    return cameras;
}

Vector2 Turn(Vector2 v, float degrees)
{
    float r = degrees * Mathf::Deg2Rad;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

} // namespace

// Cameras are searched in the order they were enabled, so among several marked as main the
// earliest enabled wins.
Camera* Camera::main()
{
    for (Camera* camera : EnabledCameras()) {
        if (camera->isMainCamera) return camera;
    }
    return nullptr;
}

void Camera::OnEnable() { EnabledCameras().push_back(this); }

// The list holds raw pointers, so a camera must leave it before it is destroyed.
void Camera::OnDisable()
{
    auto& cameras = EnabledCameras();
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

float Camera::aspect() const { return Screen::aspect(); }
int Camera::pixelWidth() const { return Screen::width; }
int Camera::pixelHeight() const { return Screen::height; }

Rect Camera::ViewBounds() const { return ViewBounds(aspect()); }

Rect Camera::ViewBounds(float viewAspect) const
{
    const Vector2 half{orthographicSize * viewAspect, orthographicSize};
    const float degrees = transform().rotation();
    // Two corners are enough, as the other two are their negatives and give the same absolute
    // values. A half size of (8, 5) turned by 90 degrees gives (-5, 8) and (5, 8), hence an extent
    // of (5, 8).
    const Vector2 a = Turn(half, degrees), b = Turn({half.x, -half.y}, degrees);
    const Vector2 extent{std::max(std::fabs(a.x), std::fabs(b.x)), std::max(std::fabs(a.y), std::fabs(b.y))};
    const Vector2 center = transform().position();
    return Rect::FromMinMax(center - extent, center + extent);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const
{
    const Vector3 eye = transform().position();
    const Vector2 local = Turn(Vector2(world - eye), -transform().rotation());
    // With orthographicSize 5.4 and a height of 1080 this is 1080 / 10.8 = 100 pixels per unit.
    const float pixelsPerUnit = pixelHeight() / (2.0f * orthographicSize);
    return {pixelWidth() * 0.5f + local.x * pixelsPerUnit, pixelHeight() * 0.5f + local.y * pixelsPerUnit,
            world.z - eye.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const
{
    const Vector3 eye = transform().position();
    const float unitsPerPixel = (2.0f * orthographicSize) / pixelHeight();
    const Vector2 local{(screen.x - pixelWidth() * 0.5f) * unitsPerPixel, (screen.y - pixelHeight() * 0.5f) * unitsPerPixel};
    const Vector2 world = Vector2(eye) + Turn(local, transform().rotation());
    // A screen z of 0 gives a point at the camera's own depth.
    return {world.x, world.y, eye.z + screen.z};
}

void Camera::ReadProperties(PropertyReader& reader)
{
    reader.Read("orthographicSize", orthographicSize);
    reader.Read("backgroundColor", backgroundColor);
    reader.Read("isMainCamera", isMainCamera);
}

} // namespace dh
