#include "run/SectionSettings.h"

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "platform/scene/Scene.h"
#include "run/AuthoredValues.h"
#include "run/LevelLook.h"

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

bool SceneHasCamera(const Scene& scene)
{
    for (const auto& root : scene.Roots()) {
        if (root->GetComponentInChildren<Camera>(true)) return true;
    }
    return false;
}

} // namespace

void SectionSettings::Awake()
{
    if (!startPosition || SceneHasCamera(gameObject().scene())) return;
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.transform().localPosition = startPosition->position() + cameraOffset;
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.orthographicSize = cameraSize;
    camera.backgroundColor = skyBottom;

    // The sky fades from skyTop at the top of the view to skyBottom.
    const float viewHeight = 2.0f * cameraSize;
    const LevelLook sky{"levels/sky", {viewHeight * 3.0f, viewHeight}, skyTop};
    sky.Show(cameraObject, Vector2::Zero(), Renderer::Sky, 0).name = "Sky";
}

DH_REGISTER_COMPONENT(SectionSettings);

} // namespace dh
