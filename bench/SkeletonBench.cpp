// Cost per frame of the skeleton layer: 40 animated zombies (animation, pose, bounds and
// the draw list), and 30 ragdolls falling onto the ground (the physics step included).
#include <benchmark/benchmark.h>

#include <string>

#include "core/Layers.h"
#include "platform/loop/GameLoop.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneManager.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonRagdoll.h"

namespace dh {
namespace {

// The two names belong together: animation names differ between skeletons, even in case, as in
// "Run" and "run".
struct Kind {
    const char* skeleton;
    const char* animation;
};
constexpr Kind kKinds[] = {{"small_zombie", "walk"}, {"small_zombie", "Run"}, {"big_zombie", "run2"},
                           {"big_running_zombie", "run"}, {"boss_zombie", "idle"}};

// The camera belongs to the scene, so the returned reference is good only until the next
// SceneManager::Reset.
Camera& MakeWorld()
{
    SceneManager::Reset();
    GameLoop::Reset();
    Screen::width = 1920;
    Screen::height = 1080;
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.transform().localPosition = {0.0f, 0.0f, -10.0f};
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.orthographicSize = 8.0f;
    GameObject& ground = GameObject::Create("Ground");
    ground.transform().localPosition = {0.0f, -6.5f};
    ground.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Static);
    // The box is 1 high around y = -6.5, so its top is at -6, where AddZombie puts the first row.
    ground.AddComponent<BoxCollider2D>().SetSize({80.0f, 1.0f});
    // Ragdoll bones pass through each other, which keeps contacts between bones out of the
    // measured cost.
    Physics2D::IgnoreLayerCollision(Layers::ZOMBIEBONE, Layers::ZOMBIEBONE);
    return camera;
}

SkeletonAnimation& AddZombie(int index, int perRow)
{
    const Kind& kind = kKinds[index % 5];
    GameObject& zombie = GameObject::Create("Zombie " + std::to_string(index));
    // Fills rows from the left, 2.6 apart, each row 4.5 above the last. With 10 per row, index 23
    // is column 3 of row 2: x = -13 + 7.8 = -5.2, y = -6 + 9 = 3.
    zombie.transform().localPosition = {-13.0f + 2.6f * static_cast<float>(index % perRow),
                                        -6.0f + 4.5f * static_cast<float>(index / perRow)};
    return SkeletonAnimation::AddTo(zombie, kind.skeleton, "", kind.animation);
}

void BM_AnimatedSkeletons40(benchmark::State& state)
{
    Camera& camera = MakeWorld();
    for (int i = 0; i < 40; ++i) AddZombie(i, 10);
    // One list serves all frames, so storage it keeps can be reused.
    DrawList list;
    for (auto _ : state) {
        GameLoop::RunFrame(1.0f / 60.0f);
        RenderSystem::BuildDrawList(list, camera, 1920, 1080);
        benchmark::DoNotOptimize(list.Vertices().data());
    }
    // Three indices make a triangle; the count is that of the last frame.
    state.counters["triangles"] = static_cast<double>(list.Indices().size() / 3);
    SceneManager::Reset();
}
BENCHMARK(BM_AnimatedSkeletons40)->Unit(benchmark::kMicrosecond);

void DropRagdolls(int count)
{
    // Also resets the scene, which removes the ragdolls of the previous drop.
    MakeWorld();
    for (int i = 0; i < count; ++i) {
        auto& animation = AddZombie(i, 10);
        auto& ragdoll = animation.gameObject().AddComponent<SkeletonRagdoll>();
        // Must be the layer MakeWorld stops from colliding with itself, and is set before Apply.
        ragdoll.colliderLayer = Layers::ZOMBIEBONE;
        ragdoll.rootMass = 3.0f;
        animation.SetEnabled(false);
        ragdoll.Apply({0.0f, -1.0f});
    }
}

// The first two seconds of each drop: bodies falling, landing and coming to rest.
void BM_Ragdolls30(benchmark::State& state)
{
    constexpr int kFramesPerDrop = 120;
    // Starts at the limit so that the first iteration builds a drop before any frame is run.
    int frame = kFramesPerDrop;
    for (auto _ : state) {
        if (frame == kFramesPerDrop) {
            // Building the scene happens with the clock stopped. If the iterations are no multiple
            // of 120 the last drop is cut short: 150 would time one whole drop and the first 30
            // frames of another.
            state.PauseTiming();
            DropRagdolls(30);
            frame = 0;
            state.ResumeTiming();
        }
        GameLoop::RunFrame(1.0f / 60.0f);
        ++frame;
    }
    SceneManager::Reset();
}
BENCHMARK(BM_Ragdolls30)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace dh
