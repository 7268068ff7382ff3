#include "platform/loop/GameLoop.h"

#include <algorithm>
#include <cstdint>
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
struct PassLists {
    std::vector<Component*> all;
    // Where in `all` the types with their own FixedUpdate and Update are.
    std::vector<uint32_t> ownFixedUpdates;
    std::vector<uint32_t> ownUpdates;
    std::vector<Component*> lateUpdates;
};
PassLists lists;
uint64_t componentsVersion = UINT64_MAX;

void RefreshLists()
{
    if (componentsVersion == SceneManager::hierarchyVersion) return;
    componentsVersion = SceneManager::hierarchyVersion;
    lists.all.clear();
    lists.ownFixedUpdates.clear();
    lists.ownUpdates.clear();
    lists.lateUpdates.clear();
    SceneManager::CollectComponents(lists.all);
    for (uint32_t i = 0; i < lists.all.size(); ++i) {
        const Component* c = lists.all[i];
        if (c->Overrides(Component::FixedUpdateCall)) lists.ownFixedUpdates.push_back(i);
        if (c->Overrides(Component::UpdateCall)) lists.ownUpdates.push_back(i);
        if (c->Overrides(Component::LateUpdateCall)) lists.lateUpdates.push_back(const_cast<Component*>(c));
    }
}

template <class Call> void ForEachLiveComponent(const std::vector<Component*>& components, Call call)
{
    // Components added during the pass wait for the next one.
    size_t count = components.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components[i];
        if (c->isActiveAndEnabled() && c->IsAwake()) call(*c);
    }
}

// A pass that calls EnsureStarted and then the component's method, in hierarchy order. For a
// type without its own method only the start can matter, and a live component still waiting
// for its Start always has startsPending set (the start pass before this one cleared it):
// while it is clear, the pass jumps from one component with its own method to the next.
template <class Call> void StartingPass(const std::vector<uint32_t> PassLists::*own, Call call)
{
    RefreshLists();
    const std::vector<Component*>& all = lists.all;
    const std::vector<uint32_t>& owners = lists.*own;
    const size_t count = all.size();
    size_t nextOwner = 0;
    for (size_t i = 0; i < count; ++i) {
        if (!Component::startsPending) {
            while (nextOwner < owners.size() && owners[nextOwner] < i) ++nextOwner;
            if (nextOwner == owners.size()) break;
            i = owners[nextOwner];
        }
        Component* c = all[i];
        if (c->isActiveAndEnabled() && c->IsAwake()) call(*c);
    }
}

// Start runs for every newly enabled component before any of them gets FixedUpdate or
// Update, so one's Start can rely on another's.
void StartPending()
{
    if (!Component::startsPending) return;
    Component::startsPending = false;
    RefreshLists();
    ForEachLiveComponent(lists.all, [](Component& c) { c.EnsureStarted(); });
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
        StartingPass(&PassLists::ownFixedUpdates, [](Component& c) {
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
    StartingPass(&PassLists::ownUpdates, [](Component& c) {
        c.EnsureStarted();
        if (c.isActiveAndEnabled()) c.Update();
    });
    Routines::RunFrame();
    RunHooks(Stage::Routines);
    WTween::Update();
    RunHooks(Stage::Tweens);
    // Components made during Update start next frame; they get no LateUpdate before that.
    RefreshLists();
    ForEachLiveComponent(lists.lateUpdates, [](Component& c) {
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
    RefreshLists();
    ForEachLiveComponent(lists.all, [](Component& c) { c.OnApplicationFocus(focusValue); });
}

void GameLoop::Reset()
{
    accumulator = 0.0f;
    lists = PassLists{};
    componentsVersion = UINT64_MAX;
    quitRequested = false;
}

} // namespace dh
