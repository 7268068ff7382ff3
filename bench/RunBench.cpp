// One frame of lvl_1_1 driven by the autopilot (fixed steps, updates, routines, tweens,
// visibility; null renderer), against the bare Box2D step of the same world.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "app/Autopilot.h"
#include "core/GameController.h"
#include "platform/loop/HeadlessRunner.h"
#include "platform/physics/Box2DAccess.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/MemoryPrefs.h"
#include "run/LevelController.h"

using namespace dh;

namespace {

constexpr int warmUpFrames = 300;

// The section, its car on autopilot and a few seconds of driving behind it.
class DrivenSection {
public:
    DrivenSection()
    {
        HeadlessRunner::ResetRuntime();
        Prefs::SetCurrent(&prefs);
        prefs.SetInt("showTutorial", 0);
        prefs.SetIntArray("car0", {8, 3, 3, 3, 8, 3, 6, 6});
        GameController::CreatePersistentObjects();
        SceneManager::LoadScene("lvl_1_1");
        Autopilot::Install();
        runner.Step(warmUpFrames);
    }
    ~DrivenSection()
    {
        Autopilot::Uninstall();
        HeadlessRunner::ResetRuntime();
        Prefs::SetCurrent(nullptr);
    }
    DrivenSection(const DrivenSection&) = delete;
    DrivenSection& operator=(const DrivenSection&) = delete;

    void Frame() const { runner.Step(1); }
    b2World& World() const { return Box2DAccess::World(SceneManager::ActiveScene().Service<PhysicsWorld>()); }

private:
    MemoryPrefs prefs;
    HeadlessRunner runner;
};

void BM_GameFrame(benchmark::State& state)
{
    DrivenSection section;
    for (auto _ : state) section.Frame();
}
BENCHMARK(BM_GameFrame)->Unit(benchmark::kMicrosecond);

void BM_Box2DStepAlone(benchmark::State& state)
{
    DrivenSection section;
    b2World& world = section.World();
    for (auto _ : state) world.Step(1.0f / 60.0f, 8, 3);
}
BENCHMARK(BM_Box2DStepAlone)->Unit(benchmark::kMicrosecond);

} // namespace
