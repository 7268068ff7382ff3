// Zombie cost on the last section: a frame of its busiest zombie stretch (many awake
// walkers, fresh ragdolls) against the bare Box2D step of the same world, and the frame at
// the start with its zombies asleep off screen against the same frame without them.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <vector>

#include "app/Autopilot.h"
#include "core/GameController.h"
#include "platform/loop/HeadlessRunner.h"
#include "platform/physics/Box2DAccess.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/MemoryPrefs.h"
#include "run/LevelController.h"
#include "vehicle/CarController.h"
#include "zombies/Zombie.h"

using namespace dh;

namespace {

constexpr const char* busiestSection = "lvl_12_3";
constexpr float stretchLength = 40.0f;
constexpr int framesInStretch = 150;   // the car ploughs through it in about 2.5 s

class LateSection {
public:
    LateSection()
    {
        HeadlessRunner::ResetRuntime();
        Prefs::SetCurrent(&prefs);
        prefs.SetInt("showTutorial", 0);
        prefs.SetInt("actualCarIndex", 11);
        prefs.SetIntArray("car11", {8, 3, 3, 3, 8, 3, 6, 6});
        GameController::CreatePersistentObjects();
        SceneManager::LoadScene(busiestSection);
        runner.Step(3);
    }
    ~LateSection()
    {
        Autopilot::Uninstall();
        HeadlessRunner::ResetRuntime();
        Prefs::SetCurrent(nullptr);
    }
    LateSection(const LateSection&) = delete;
    LateSection& operator=(const LateSection&) = delete;

    // Puts the car just before the stretch of road holding the most zombies and lets it
    // drive in until the first of them are ragdolls.
    void DriveIntoTheHorde()
    {
        std::vector<float> xs;
        std::vector<Zombie*> zombies;
        SceneManager::ActiveScene().Find("Zombies")->GetComponentsInChildren(zombies);
        for (const Zombie* zombie : zombies) xs.push_back(zombie->transform().position().x);
        std::sort(xs.begin(), xs.end());
        size_t best = 0, bestCount = 0;
        for (size_t i = 0, j = 0; i < xs.size(); ++i) {
            while (j < xs.size() && xs[j] - xs[i] <= stretchLength) ++j;
            if (j - i > bestCount) bestCount = j - i, best = i;
        }
        Transform& car = LevelController::I->carController->transform();
        const Vector3 at = car.position();
        car.SetPosition({xs[best] - 12.0f, at.y + 6.0f, at.z});
        Autopilot::Install();
        runner.Step(60);
    }

    void Frame() const { runner.Step(1); }
    b2World& World() const { return Box2DAccess::World(SceneManager::ActiveScene().Service<PhysicsWorld>()); }

private:
    MemoryPrefs prefs;
    HeadlessRunner runner;
};

void BM_BusiestZombieStretchFrame(benchmark::State& state)
{
    LateSection section;
    section.DriveIntoTheHorde();
    for (auto _ : state) section.Frame();
}
BENCHMARK(BM_BusiestZombieStretchFrame)->Unit(benchmark::kMicrosecond)->Iterations(framesInStretch);

void BM_BusiestZombieStretchBox2DStepAlone(benchmark::State& state)
{
    LateSection section;
    section.DriveIntoTheHorde();
    b2World& world = section.World();
    for (auto _ : state) world.Step(1.0f / 60.0f, 8, 3);
}
BENCHMARK(BM_BusiestZombieStretchBox2DStepAlone)->Unit(benchmark::kMicrosecond)->Iterations(framesInStretch);

// The car waiting at the start, every zombie of the section asleep out of view.
void BM_StartFrameWithSleepingZombies(benchmark::State& state)
{
    LateSection section;
    for (auto _ : state) section.Frame();
}
BENCHMARK(BM_StartFrameWithSleepingZombies)->Unit(benchmark::kMicrosecond);

void BM_StartFrameWithoutZombies(benchmark::State& state)
{
    LateSection section;
    SceneManager::ActiveScene().Find("Zombies")->SetActive(false);
    for (auto _ : state) section.Frame();
}
BENCHMARK(BM_StartFrameWithoutZombies)->Unit(benchmark::kMicrosecond);

} // namespace
