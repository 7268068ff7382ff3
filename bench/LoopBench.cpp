/*
 * Times one frame of the headless loop over 1 000 updating objects, first with half of them also
 * running a routine and a tween, then with the objects alone. Each benchmark resets the runtime,
 * builds its scene, takes 60 untimed steps, times single steps and resets again, so neither
 * inherits objects from the other.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "platform/loop/HeadlessRunner.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/WTween.h"

namespace dh {
namespace {

class Worker : public Component {
public:
    float sum = 0.0f;
    void Update() override { sum += transform().localPosition.x; }
    Routine Spin()
    {
        // Never returns, so all 500 routines stay alive however many frames are timed.
        for (;;) {
            co_await WaitSeconds(0.05f);
            co_await NextFrame();
        }
    }
};

// One frame of the loop with 1 000 updating objects, 500 routines and 500 tweens.
void BM_LoopFrame(benchmark::State& state)
{
    HeadlessRunner::ResetRuntime();
    HeadlessRunner runner;
    for (int i = 0; i < 1000; ++i) {
        Worker& w = GameObject::Create("Worker" + std::to_string(i)).AddComponent<Worker>();
        if (i < 500) {
            w.StartCoroutine(w.Spin());
            // Endless loops for the same reason: a finite tween would end during the run and make
            // the later frames cheaper.
            WTween::LocalMove(w.transform(), {1, 2, 0}, 0.5f).SetLoops(-1, LoopType::Yoyo);
        }
    }
    runner.Step(60);
    for (auto _ : state) runner.Step(1);
    HeadlessRunner::ResetRuntime();
}
BENCHMARK(BM_LoopFrame)->Unit(benchmark::kMicrosecond);

// The same frame with the objects alone: what routines and tweens add.
void BM_LoopFrameObjectsOnly(benchmark::State& state)
{
    HeadlessRunner::ResetRuntime();
    HeadlessRunner runner;
    for (int i = 0; i < 1000; ++i) GameObject::Create("Worker" + std::to_string(i)).AddComponent<Worker>();
    runner.Step(60);
    for (auto _ : state) runner.Step(1);
    HeadlessRunner::ResetRuntime();
}
BENCHMARK(BM_LoopFrameObjectsOnly)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace dh
