#include "demo/ZombieDemo.h"

#include <string>

#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneCatalog.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/time/Time.h"

namespace dh {

namespace {

struct Kind {
    const char* skeleton;
    const char* skin;
    const char* animation;
    Vector2 position;
    Vector2 push;   // initial velocity of the ragdoll
};

// Left to right; hanging and flying zombies start in the air.
constexpr Kind kKinds[] = {
    {"small_zombie", "Santa", "walk", {-8.0f, -3.6f}, {-2.0f, 3.0f}},
    {"small_zombie", "Halloween", "Run", {-6.2f, -3.6f}, {2.0f, 4.0f}},
    {"big_zombie", "TwoHeaded", "run2", {-3.8f, -3.6f}, {-1.0f, 2.0f}},
    {"big_running_zombie", "BlueWithBarrel", "run", {-1.0f, -3.6f}, {1.0f, 3.0f}},
    {"boss_zombie", "Cyber Big Boss", "idle", {2.4f, -3.6f}, {0.0f, 1.0f}},
    {"hanging_zombie", "", "Hang", {5.2f, 0.2f}, {0.0f, 0.0f}},
    {"flying_zombie", "Green", "Fly", {7.8f, -0.6f}, {-1.5f, 1.0f}},
};

SkeletonAnimation& AddSkeleton(GameObject& parent, const std::string& name, const Kind& kind)
{
    GameObject& object = GameObject::Create(name, &parent);
    object.transform().localPosition = kind.position;
    return SkeletonAnimation::AddTo(object, kind.skeleton, kind.skin, kind.animation);
}

} // namespace

void ZombieDemo::Build(Scene& scene)
{
    GameObject& cameraObject = scene.CreateRoot("Main Camera");
    cameraObject.transform().localPosition = {0.0f, 0.0f, -10.0f};
    cameraObject.AddComponent<Camera>().orthographicSize = 5.4f;

    GameObject& root = scene.CreateRoot("Zombie Demo");
    auto& demo = root.AddComponent<ZombieDemo>();
    for (const Kind& kind : kKinds) {
        demo.AddActor(AddSkeleton(root, std::string(kind.skeleton) + " " + kind.animation, kind), kind.push);
    }
    Kind balloon{"balloon", "", "float", {7.9f, 0.9f}, {}};
    AddSkeleton(root, "balloon", balloon);
}

void ZombieDemo::Update()
{
    elapsed += Time::deltaTime;
    if (!fallen && elapsed >= ragdollAfter) FallAll();
}

void ZombieDemo::FallAll()
{
    fallen = true;
}

DH_REGISTER_SCENE("zombie_demo", ZombieDemo::Build);

} // namespace dh
