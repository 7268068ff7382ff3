// The game's own frame on its busiest stretch against the bare Box2D step of the same
// world, the heap allocations of a warmed run, and the longest frame of every section's run.
// The car is driven by the autopilot from the start line, with a fixed random seed, so each
// repetition plays the same frames.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "Figures.h"
#include "app/Autopilot.h"
#include "platform/audio/AudioMixer.h"
#include "quests/QuestManager.h"
#include "run/RunReport.h"
#include "core/GameController.h"
#include "hud/ResultScreenController.h"
#include "platform/loop/GameLoop.h"
#include "platform/loop/HeadlessRunner.h"
#include "platform/physics/Box2DAccess.h"
#include "platform/notify/RecordingNotifications.h"
#include "platform/random/Random.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/SqlitePrefs.h"
#include "support/TempDir.h"

using namespace dh;
using bench::AllocationCounter;

namespace {

// Found by driving every section with several seeds: the stretch of lvl_12_1 where the
// most zombies are awake and falling apart at once.
constexpr const char* busiestSection = "lvl_12_1";
constexpr uint32_t busiestSeed = 3;
constexpr int framesToBusiestStretch = 1257;
constexpr int framesInStretch = 100;
// Long enough for any section's run to end; the autopilot only coasts once dry of fuel.
constexpr int longestRun = 7200;

double Median(std::vector<double> values)
{
    if (values.empty()) return 0.0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// A section driven by the autopilot with the last car, fully upgraded, from a fresh runtime.
class DrivenSection {
public:
    DrivenSection(const std::string& section, uint32_t seed)
    {
        HeadlessRunner::ResetRuntime();
        Random::InitState(seed);
        Prefs::SetCurrent(&prefs);
        Notifications::SetCurrent(&notifications);
        prefs.SetInt("showTutorial", 0);
        prefs.SetInt("actualCarIndex", 11);
        prefs.SetIntArray("car11", {8, 3, 3, 3, 8, 3, 6, 6});
        GameController::CreatePersistentObjects();
        SceneManager::LoadScene(section);
        Autopilot::Install();
    }
    ~DrivenSection()
    {
        Autopilot::Uninstall();
        HeadlessRunner::ResetRuntime();
        Notifications::SetCurrent(nullptr);
        Prefs::SetCurrent(nullptr);
    }
    DrivenSection(const DrivenSection&) = delete;
    DrivenSection& operator=(const DrivenSection&) = delete;

    void Frame() const { runner.Step(1); }
    void Frames(int count) const { runner.Step(count); }
    static bool RunOver() { return ResultScreenController::I && ResultScreenController::I->IsOpen(); }
    static double AwakeBodies()
    {
        int awake = 0;
        for (b2Body* body = World().GetBodyList(); body; body = body->GetNext()) awake += body->IsAwake() && body->GetType() != b2_staticBody;
        return awake;
    }
    static b2World& World() { return Box2DAccess::World(SceneManager::ActiveScene().Service<PhysicsWorld>()); }

private:
    // A fresh player each time: the game's own store, in a folder of its own, and the
    // notifications it has scheduled.
    test::TempDir dir;
    SqlitePrefs prefs{dir.File("prefs.sqlite")};
    RecordingNotifications notifications;
    HeadlessRunner runner;
};

// Box2D's own clock of its steps, added up after each fixed step.
class StepClock {
public:
    StepClock() : hook(GameLoop::AddHook(GameLoop::Stage::AfterFixedStep, [this] { stepMs += DrivenSection::World().GetProfile().step; })) {}
    ~StepClock() { GameLoop::RemoveHook(hook); }
    StepClock(const StepClock&) = delete;
    StepClock& operator=(const StepClock&) = delete;

    double stepMs = 0.0;

private:
    int hook;
};

// Each frame of the stretch at its fastest over the repetitions, and the Box2D step inside
// it: the frames are the same every time, so the shortest is the one no other program on
// the machine got in the way of.
struct StretchFrames {
    std::vector<double> frameMicros;
    std::vector<double> stepMicros;

    void Keep(size_t frame, double frameUs, double stepUs)
    {
        if (frame >= frameMicros.size()) {
            frameMicros.push_back(frameUs);
            stepMicros.push_back(stepUs);
            return;
        }
        frameMicros[frame] = std::min(frameMicros[frame], frameUs);
        stepMicros[frame] = std::min(stepMicros[frame], stepUs);
    }
};
StretchFrames stretch;

double Sum(const std::vector<double>& values) { return std::accumulate(values.begin(), values.end(), 0.0); }

// The whole frame, and inside it the Box2D step of the same world at the same moment: the
// difference is what the game and its layer cost on top of the physics.
void BM_BusiestStretchFrame(benchmark::State& state)
{
    DrivenSection section(busiestSection, busiestSeed);
    section.Frames(framesToBusiestStretch);
    state.counters["awake"] = DrivenSection::AwakeBodies();
    StepClock clock;
    size_t frame = 0;
    for (auto _ : state) {
        const double stepBefore = clock.stepMs;
        const auto start = std::chrono::steady_clock::now();
        section.Frame();
        const double frameUs = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        stretch.Keep(frame++, frameUs, (clock.stepMs - stepBefore) * 1000.0);
    }
    state.counters["box2d_step_us"] = clock.stepMs * 1000.0 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BusiestStretchFrame)->Unit(benchmark::kMicrosecond)->Iterations(framesInStretch);

const bench::AfterRun stretchFigures([] {
    if (stretch.frameMicros.empty()) return;
    const double frames = Sum(stretch.frameMicros);
    bench::Figure("Game frame, busiest stretch (lvl_12_1)", frames / static_cast<double>(stretch.frameMicros.size()), "µs", "<1000");
    bench::Figure("Game frame / its Box2D step, busiest stretch (lvl_12_1)", frames / Sum(stretch.stepMicros), "x", "<1.3");
});

// What one run of a section cost, frame by frame until its results open, and the heap
// still in use once the run and its scene are gone.
struct RunFrames {
    std::vector<double> micros;
    std::vector<double> allocations;
    int64_t blocksAfter = 0;
    int64_t bytesAfter = 0;
};

// The lists are made before either run is driven, so both heap readings count them alike.
RunFrames WithRoomForARun()
{
    RunFrames run;
    run.micros.reserve(longestRun);
    run.allocations.reserve(longestRun);
    return run;
}

void DriveRun(const std::string& name, RunFrames& run)
{
    run.micros.clear();
    run.allocations.clear();
    {
        DrivenSection section(name, busiestSeed);
        for (int frame = 0; frame < longestRun && !DrivenSection::RunOver(); ++frame) {
            const uint64_t allocationsBefore = AllocationCounter::Allocations();
            const auto start = std::chrono::steady_clock::now();
            section.Frame();
            run.micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
            run.allocations.push_back(static_cast<double>(AllocationCounter::Allocations() - allocationsBefore));
        }
    }
    // What a device's mixing would have dropped by now: the channels of sources gone. Kept
    // on purpose and left out: the summary of each run for the session's report, and the
    // quest events kept for tests (capped).
    AudioMixer::Instance().Reset();
    RunReport::Clear();
    QuestManager::Clear();
    run.blocksAfter = AllocationCounter::Live();
    run.bytesAfter = AllocationCounter::LiveBytes();
}

std::vector<std::string> AllSections()
{
    std::vector<std::string> names;
    for (int level = 1; level <= 12; ++level) {
        for (int part = 1; part <= 3; ++part) names.push_back("lvl_" + std::to_string(level) + "_" + std::to_string(part));
    }
    return names;
}

// Each section twice: the second run finds everything the first one loaded and pooled, so
// what it allocates is the frame's own, and what it leaves behind is growth. A frame's time
// is the shorter of its two runs (the same frame, as the seed is the same), so one
// preempted frame on a busy machine does not count as a slow one.
void BM_WarmedRunsOfEverySection(benchmark::State& state)
{
    double worstMedianAllocations = 0.0;
    double worstFrameMs = 0.0;
    int64_t grownBlocks = 0;
    int64_t grownBytes = 0;
    const std::vector<std::string> sections = AllSections();
    RunFrames cold = WithRoomForARun();
    RunFrames warm = WithRoomForARun();
    for (auto _ : state) {
        for (const std::string& name : sections) {
            DriveRun(name, cold);
            DriveRun(name, warm);
            worstMedianAllocations = std::max(worstMedianAllocations, Median({warm.allocations.begin() + 1, warm.allocations.end()}));
            grownBlocks += warm.blocksAfter - cold.blocksAfter;
            grownBytes += warm.bytesAfter - cold.bytesAfter;
            const size_t frames = std::min(cold.micros.size(), warm.micros.size());
            for (size_t frame = 1; frame < frames; ++frame) {
                worstFrameMs = std::max(worstFrameMs, std::min(cold.micros[frame], warm.micros[frame]) / 1000.0);
            }
        }
    }
    const double runs = static_cast<double>(sections.size());
    // Counted in blocks: a block that comes back a size class larger or smaller (a longer
    // text) moves the bytes by 16 either way without anything being left behind.
    state.counters["grown_bytes_per_run"] = static_cast<double>(grownBytes) / runs;
    bench::Figure("Heap allocations per frame, warmed run, median (worst section)", worstMedianAllocations, "allocs", "<=0");
    bench::Figure("Heap blocks left behind from one run to the next (all sections)", static_cast<double>(grownBlocks), "blocks", "<=0");
    bench::Figure("Longest frame after the first, every section's run (null renderer)", worstFrameMs, "ms", "<16");
}
BENCHMARK(BM_WarmedRunsOfEverySection)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
