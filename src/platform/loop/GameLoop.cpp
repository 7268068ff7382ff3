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
// taken earlier in the frame stays safe to walk. Each pass walks only the components whose
// call there does something: the type overrides it, or the component may still need its
// Start (a started one stays started, so the lists stay right until the hierarchy changes).
struct PassLists {
    std::vector<Component*> all;
    std::vector<Component*> fixedUpdates;
    std::vector<Component*> updates;
    std::vector<Component*> lateUpdates;
};
PassLists lists;
uint64_t componentsVersion = UINT64_MAX;

void RefreshLists()
{
    if (componentsVersion == SceneManager::hierarchyVersion) return;
    componentsVersion = SceneManager::hierarchyVersion;
    lists.all.clear();
    lists.fixedUpdates.clear();
    lists.updates.clear();
    lists.lateUpdates.clear();
    SceneManager::CollectComponents(lists.all);
    for (Component* c : lists.all) {
        if (c->Overrides(Component::FixedUpdateCall) || !c->HasStarted()) lists.fixedUpdates.push_back(c);
        if (c->Overrides(Component::UpdateCall) || !c->HasStarted()) lists.updates.push_back(c);
        if (c->Overrides(Component::LateUpdateCall)) lists.lateUpdates.push_back(c);
    }
}

template <class Call> void ForEachLiveComponent(std::vector<Component*> PassLists::*pass, Call call)
{
    RefreshLists();
    const std::vector<Component*>& components = lists.*pass;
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
    ForEachLiveComponent(&PassLists::all, [](Component& c) { c.EnsureStarted(); });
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
        ForEachLiveComponent(&PassLists::fixedUpdates, [](Component& c) {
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
    ForEachLiveComponent(&PassLists::updates, [](Component& c) {
        c.EnsureStarted();
        if (c.isActiveAndEnabled()) c.Update();
    });
    Routines::RunFrame();
    RunHooks(Stage::Routines);
    WTween::Update();
    RunHooks(Stage::Tweens);
    // Components made during Update start next frame; they get no LateUpdate before that.
    ForEachLiveComponent(&PassLists::lateUpdates, [](Component& c) {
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
    ForEachLiveComponent(&PassLists::all, [](Component& c) { c.OnApplicationFocus(focusValue); });
}

void GameLoop::Reset()
{
    accumulator = 0.0f;
    lists = PassLists{};
    componentsVersion = UINT64_MAX;
    quitRequested = false;
}

} // namespace dh
