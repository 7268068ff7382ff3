// What the ghost costs a frame: recording the car's pose at a physics step, and playing
// the stored run (the pose between two samples, then the car's pictures into the frame).
// Also the saved size of a ghost of the longest section (1 200 m).
#include <benchmark/benchmark.h>

#include <cmath>

#include "ghost/GhostBlob.h"
#include "ghost/GhostCarRenderer.h"
#include "ghost/GhostLook.h"
#include "ghost/GhostRecorder.h"
#include "platform/render/DrawList.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace dh {
namespace {

const GhostBounds longest = GhostBounds::ForSection(0.0f, 1200.0f, -19.0f, 39.0f);

// A car at 11 m/s over hills: a slow whole run of the longest section in 109 s.
GhostPose Driving(float t)
{
    GhostPose pose;
    const float x = 11.0f * t;
    pose.body = {{x, 10.0f + 25.0f * std::sin(x / 90.0f)}, 8.0f * std::sin(t)};
    for (size_t w = 0; w < 2; ++w) pose.wheels[w] = {{x + (w ? 1.1f : -1.1f), pose.body.position.y - 0.5f}, -x * 143.0f};
    return pose;
}

GhostTrack LongestRun()
{
    GhostRecorder recorder;
    recorder.Begin(longest, 2);
    for (int step = 0; step <= 109 * 60; ++step) recorder.Step(static_cast<float>(step) / 60.0f, Driving(step / 60.0f));
    return recorder.Track();
}

void BM_GhostRecordStep(benchmark::State& state)
{
    GhostRecorder recorder;
    recorder.Begin(longest, 2);
    int step = 0;
    for (auto _ : state) {
        // Start over before the buffer fills, outside the timing.
        if (step == 500 * 60) {
            state.PauseTiming();
            recorder.Begin(longest, 2);
            step = 0;
            state.ResumeTiming();
        }
        const float t = static_cast<float>(step++) / 60.0f;
        recorder.Step(t, Driving(t));
    }
}
BENCHMARK(BM_GhostRecordStep);

void BM_GhostDrawFrame(benchmark::State& state)
{
    SceneManager::Reset();
    const GhostTrack track = LongestRun();
    auto& renderer = GameObject::Create("Ghost").AddComponent<GhostCarRenderer>();
    // The fully dressed car: body, three armour plates and two wheels.
    renderer.SetLook(GhostLook::ForCar("cars/car_0", 3, 3));
    DrawList list;
    int frame = 0;
    for (auto _ : state) {
        const float t = static_cast<float>(frame++ % (100 * 60)) / 60.0f;
        renderer.SetPose(track.PoseAt(t));
        list.Begin(renderer.Pose().body.position, 100.0f, 0.0f, 1920, 1080);
        renderer.Draw(list);
        benchmark::DoNotOptimize(list.Vertices().data());
    }
    state.counters["parts"] = static_cast<double>(GhostLook::ForCar("cars/car_0", 3, 3).parts.size());
    state.counters["vertices"] = static_cast<double>(list.Vertices().size());
}
BENCHMARK(BM_GhostDrawFrame);

void BM_GhostOfTheLongestSection(benchmark::State& state)
{
    const GhostTrack track = LongestRun();
    size_t bytes = 0;
    for (auto _ : state) {
        bytes = GhostBlob::Encode(track, "0.1.0").size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["samples"] = static_cast<double>(track.SampleCount());
}
BENCHMARK(BM_GhostOfTheLongestSection);

} // namespace
} // namespace dh
