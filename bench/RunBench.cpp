// One frame of lvl_1_1 driven by the autopilot (fixed steps, updates, routines, tweens,
// visibility; null renderer), against the bare Box2D step of the same world.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "DrivenSection.h"

using namespace dh;
using dh::bench::DrivenSection;

namespace {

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
