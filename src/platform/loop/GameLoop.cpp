#include "platform/loop/GameLoop.h"

#include <algorithm>
#include <vector>

#include "platform/input/Input.h"
#include "platform/routine/Routines.h"
#include "platform/tween/WTween.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"

namespace dh {

int GameLoop::maxFixedStepsPerFrame = 8;
bool GameLoop::quitRequested = false;

namespace {

struct HookEntry {
    int id;
    GameLoop::Stage stage;
    GameLoop::Hook hook;
};

std::vector<HookEntry>& Hooks()
{
    static std::vector<HookEntry> hooks;
    return hooks;
}

int nextHookId = 1;
float accumulator = 0.0f;
// Every component, kept while the hierarchy stays the same: a steady frame neither walks
// the trees again nor allocates. Nothing is freed before the end of the frame, so a list
// taken earlier in the frame stays safe to walk.
std::vector<Component*> components;
uint64_t componentsVersion = UINT64_MAX;

template <class Call> void ForEachLiveComponent(Call call)
{
    if (componentsVersion != SceneManager::hierarchyVersion) {
        components.clear();
        SceneManager::CollectComponents(components);
        componentsVersion = SceneManager::hierarchyVersion;
    }
    // Components added during the pass wait for the next one.
    size_t count = components.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components[i];
        if (c->isActiveAndEnabled() && c->IsAwake()) call(*c);
    }
}

// Start runs for every newly enabled component before any of them gets FixedUpdate or
// Update, so one's Start can rely on another's.
void StartPending()
{
    if (!Component::startsPending) return;
    Component::startsPending = false;
    ForEachLiveComponent([](Component& c) { c.EnsureStarted(); });
}

void ForEachScene(void (*call)(Scene&))
{
    const auto& scenes = SceneManager::LoadedScenes();
    for (size_t i = 0; i < scenes.size(); ++i) call(*scenes[i]);
}

} // namespace

int GameLoop::AddHook(Stage stage, Hook hook)
{
    int id = nextHookId++;
    Hooks().push_back({id, stage, std::move(hook)});
    return id;
}

void GameLoop::RemoveHook(int id)
{
    std::erase_if(Hooks(), [id](const HookEntry& e) { return e.id == id; });
}

void GameLoop::RunHooks(Stage stage)
{
    auto& hooks = Hooks();
    for (size_t i = 0; i < hooks.size(); ++i) {
        if (hooks[i].stage == stage) hooks[i].hook();
    }
}

void GameLoop::RunFrame(float unscaledDeltaTime)
{
    Time::unscaledDeltaTime = unscaledDeltaTime;
    Time::deltaTime = unscaledDeltaTime * Time::timeScale;
    Time::unscaledTime += unscaledDeltaTime;
    Time::realtimeSinceStartup += unscaledDeltaTime;
    Time::time += Time::deltaTime;
    ++Time::frameCount;

    Input::BeginFrame();
    RunHooks(Stage::Input);

    accumulator += Time::deltaTime;
    int steps = 0;
    float frameDelta = Time::deltaTime;
    while (accumulator >= Time::fixedDeltaTime && steps < maxFixedStepsPerFrame) {
        Time::inFixedStep = true;
        Time::deltaTime = Time::fixedDeltaTime;
        Time::fixedTime += Time::fixedDeltaTime;
        StartPending();
        ForEachLiveComponent([](Component& c) {
            c.EnsureStarted();
            if (c.isActiveAndEnabled()) c.FixedUpdate();
        });
        ForEachScene([](Scene& s) { s.ForEachService([](SceneService& service) { service.FixedStep(Time::fixedDeltaTime); }); });
        RunHooks(Stage::AfterFixedStep);
        Routines::RunFixedStep();
        Time::inFixedStep = false;
        accumulator -= Time::fixedDeltaTime;
        ++steps;
    }
    // A frame that fell far behind drops the backlog rather than spiralling.
    if (steps == maxFixedStepsPerFrame) accumulator = std::min(accumulator, Time::fixedDeltaTime);
    Time::deltaTime = frameDelta;

    StartPending();
    ForEachLiveComponent([](Component& c) {
        c.EnsureStarted();
        if (c.isActiveAndEnabled()) c.Update();
    });
    Routines::RunFrame();
    RunHooks(Stage::Routines);
    WTween::Update();
    RunHooks(Stage::Tweens);
    // Components made during Update start next frame; they get no LateUpdate before that.
    ForEachLiveComponent([](Component& c) {
        if (c.HasStarted()) c.LateUpdate();
    });
    ForEachScene([](Scene& s) { s.ForEachService([](SceneService& service) { service.AfterLateUpdate(); }); });
    RunHooks(Stage::Render);
    Routines::RunEndOfFrame();
    RunHooks(Stage::EndOfFrame);
    SceneManager::EndOfFrame();
    ForEachScene([](Scene& s) { s.ForEachService([](SceneService& service) { service.EndOfFrame(); }); });
    RunHooks(Stage::AfterFrame);
}

void GameLoop::SendFocus(bool focused)
{
    static bool focusValue;
    focusValue = focused;
    ForEachLiveComponent([](Component& c) { c.OnApplicationFocus(focusValue); });
}

void GameLoop::Reset()
{
    accumulator = 0.0f;
    components.clear();
    componentsVersion = UINT64_MAX;
    quitRequested = false;
}

} // namespace dh
