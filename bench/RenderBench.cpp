// Frame time of the null and software backends for 2 000 sprites and 50 particle emitters
// at 1920 x 1080, with the texture switches and draw calls the frame needed; and a frame of a
// run under way at 1920 x 1080 drawn by the software backend and by the window backend.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <random>

#include "DrivenSection.h"
#include "Figures.h"
#include "XDisplay.h"
#include "platform/loop/GameLoop.h"
#include "platform/render/Camera.h"
#include "platform/render/NullBackend.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/render/SoftwareBackend.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WindowBackend.h"
#include "platform/scene/SceneManager.h"

namespace dh {
namespace {

constexpr int SpriteCount = 2000;
constexpr int EmitterCount = 50;
constexpr int Width = 1920;
constexpr int Height = 1080;

// Leaves an identical starting scene for whichever backend is measured: the generator has a fixed
// seed, and the braced initialisers draw x before y.
void BuildScene()
{
    SceneManager::Reset();
    Screen::width = Width;
    Screen::height = Height;
    GameObject::Create("Main Camera").AddComponent<Camera>().orthographicSize = 5.4f;
    std::mt19937 random(42);
    std::uniform_real_distribution<float> x(-9.0f, 9.0f), y(-5.0f, 5.0f), angle(0.0f, 360.0f);
    const char* sprites[] = {"props/crate", "props/barrel", "icons/coin", "icons/gem", "cars/pickup_wheel"};
    for (int i = 0; i < SpriteCount; ++i) {
        GameObject& object = GameObject::Create("Sprite");
        object.transform().localPosition = {x(random), y(random), 0.0f};
        object.transform().localRotation = angle(random);
        // Neighbouring sprites in creation order differ, and each of the five names is used 2000 /
        // 5 = 400 times.
        object.AddComponent<SpriteRenderer>().SetSprite(sprites[i % 5]);
    }
    for (int i = 0; i < EmitterCount; ++i) {
        GameObject& object = GameObject::Create("Emitter");
        object.transform().localPosition = {x(random), y(random), 0.0f};
        auto& emitter = object.AddComponent<ParticleSystem>();
        emitter.rateOverTime = 20.0f;
        emitter.startLifetime = {0.8f, 1.2f};
        emitter.spriteName = i % 2 ? "fx/puff" : "fx/spark";
    }
    // 90 frames of 1/60 s are 1.5 s, longer than the upper startLifetime of 1.2, so timing does
    // not begin while the emitters are still filling up.
    for (int frame = 0; frame < 90; ++frame) GameLoop::RunFrame(1.0f / 60.0f);
}

// The scene is built before the loop and so is not timed. The game frame and the drawing are timed
// together, which makes the null backend's result the baseline to hold the software one against.
void Frame(benchmark::State& state, RenderBackend& backend)
{
    BuildScene();
    for (auto _ : state) {
        GameLoop::RunFrame(1.0f / 60.0f);
        RenderSystem::RenderInto(backend);
    }
    // The counters describe the last frame drawn, not an average over the iterations.
    state.counters["textureSwitches"] = backend.LastFrame().textureSwitches;
    state.counters["drawCalls"] = backend.LastFrame().drawCalls;
    state.counters["triangles"] = backend.LastFrame().triangles;
    SceneManager::Reset();
}

void BM_NullBackendFrame(benchmark::State& state)
{
    NullBackend backend(Width, Height);
    Frame(state, backend);
}
BENCHMARK(BM_NullBackendFrame)->Unit(benchmark::kMillisecond);

void BM_SoftwareBackendFrame(benchmark::State& state)
{
    SoftwareBackend backend(Width, Height);
    Frame(state, backend);
}
BENCHMARK(BM_SoftwareBackendFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

// A whole frame of lvl_1_1 on autopilot (the game's own part is about a tenth of a
// millisecond) drawn into the backend.
void SectionFrame(benchmark::State& state, RenderBackend& backend)
{
    // Set before the section is made, because its constructor already loads the scene and steps
    // the warm-up frames.
    Screen::width = Width;
    Screen::height = Height;
    // Construction and its 300 warm-up frames fall outside the timed loop. The run moves on with
    // each iteration, so a fixed iteration count also fixes how long a stretch of it is drawn.
    const bench::DrivenSection section;
    for (auto _ : state) {
        section.Frame();
        RenderSystem::RenderInto(backend);
    }
    state.counters["drawCalls"] = backend.LastFrame().drawCalls;
    state.counters["triangles"] = backend.LastFrame().triangles;
}

void BM_SoftwareBackendSectionFrame(benchmark::State& state)
{
    SoftwareBackend backend(Width, Height);
    SectionFrame(state, backend);
}
BENCHMARK(BM_SoftwareBackendSectionFrame)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_WindowBackendSectionFrame(benchmark::State& state)
{
    // Declared first so that it is destroyed last, after the window and SDL's video subsystem are
    // gone.
    const bench::XDisplay display;
    // An unusable display skips the SDL call altogether. On this early return video was never
    // initialised, so there is nothing to quit.
    if (!display.usable || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no display to open a window on");
        return;
    }
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, Width, Height, 0);
    {
        // The inner block ends the backend's life before the window it was built on is destroyed.
        WindowBackend backend(window);
        // SDL_CreateWindow returns null on failure, so the window is checked as well as the
        // backend.
        if (window && backend.ok()) SectionFrame(state, backend);
        else state.SkipWithError("no window renderer");
    }
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_WindowBackendSectionFrame)->Unit(benchmark::kMillisecond)->Iterations(120);

// Registered during static initialisation and called by main once the benchmarks are done. A
// benchmark that was filtered out or skipped with an error has no recorded time, so its median is
// NaN and Figure drops the row.
const bench::AfterRun sectionFrames([] {
    bench::Figure("run frame at 1920x1080, software backend (screenshots)",
                  bench::MedianMicros("BM_SoftwareBackendSectionFrame/iterations:30") / 1000.0, "ms", "-");
    // The "/iterations:120" suffix comes from Iterations(120) on the registration. If one changes
    // without the other, the lookup finds nothing and the row silently disappears. Dividing by
    // 1000 turns microseconds into milliseconds: 12500 becomes 12.5.
    bench::Figure("run frame at 1920x1080, window backend", bench::MedianMicros("BM_WindowBackendSectionFrame/iterations:120") / 1000.0,
                  "ms", "<16");
});

} // namespace
} // namespace dh
