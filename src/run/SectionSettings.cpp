/*
 * Takes one section's authored values from the level data and, on waking, turns some of them into
 * the opening view. Awake works from what ReadProperties stored: it finds or makes a camera,
 * places it relative to the start, then hangs a sky picture on it. The remaining values are only
 * held here for others to read.
 */
#include "run/SectionSettings.h"

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "platform/scene/Scene.h"
#include "run/AuthoredValues.h"
#include "run/LevelLook.h"
#include "run/scenery/SkyBackdrop.h"

namespace dh {

void SectionSettings::ReadProperties(PropertyReader& reader)
{
    AuthoredValues::ReadAtLeast(reader, "level", 0, level);
    AuthoredValues::ReadAtLeast(reader, "section", 0, section);
    reader.Read("theme", theme);
    reader.Ref("startPosition", startPosition);
    reader.Ref("finishPosition", finishPosition);
    reader.Read("needToAddSantaZombieSkinInList", needToAddSantaZombieSkinInList);
    reader.Read("needToAddSanta2ZombieSkinInList", needToAddSanta2ZombieSkinInList);
    AuthoredValues::ReadPositive(reader, "smoothSpeed", smoothSpeed);
    reader.Read("cameraOffset", cameraOffset);
    AuthoredValues::ReadPositive(reader, "cameraSize", cameraSize);
    AuthoredValues::ReadPositive(reader, "cameraZoomSpeed", cameraZoomSpeed);
    reader.Read("leftWallOffset", leftWallOffset);
    reader.Read("speedToZoom", speedToZoom);
    reader.Read("skyTop", skyTop);
    reader.Read("skyBottom", skyBottom);
}

namespace {

Camera* FindCamera(const Scene& scene)
{
    for (const auto& root : scene.Roots()) {
        // Roots are tried in order and the first camera found wins, so a second camera in the
        // scene keeps its own settings.
        if (Camera* camera = root->GetComponentInChildren<Camera>(true)) return camera;
    }
    return nullptr;
}

} // namespace

void SectionSettings::Awake()
{
    // Without a start there is nothing to frame: an existing camera stays as it was, and neither a
    // camera nor a sky is made.
    if (!startPosition) return;
    Camera* camera = FindCamera(gameObject().scene());
    if (!camera) camera = &GameObject::Create("Main Camera").AddComponent<Camera>();
    // With the default offset, a start at (10, 0, 0) puts the camera at (16, 2, -10), so the start
    // lies left of the view's centre.
    camera->transform().SetPosition(startPosition->position() + cameraOffset);
    camera->orthographicSize = cameraSize;
    camera->backgroundColor = skyBottom;

    // The sky fades from skyTop at the top of the view to skyBottom; it rides with the camera.
    GameObject& sky = LevelLook{"levels/sky", {1.0f, 1.0f}, skyTop}.Show(camera->gameObject(), Renderer::Sky, 0);
    sky.name = "Sky";
    // The view is assigned after AddComponent returns, so the backdrop cannot count on it while it
    // is being added.
    sky.AddComponent<SkyBackdrop>().view = camera;
}

DH_REGISTER_COMPONENT(SectionSettings);

} // namespace dh
