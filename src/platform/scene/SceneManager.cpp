/*
 * Keeps the loaded scenes in one Registry and changes them on request. Loads, async unloads and
 * destroys are only queued; EndOfFrame carries them out, destroyed objects first, then unloads,
 * then loads. Scene files are read through a future, on a worker for background loads and inside
 * Activate for the others, and Activate builds the scene on the thread that calls EndOfFrame. The
 * queue and the caller share an AsyncOperation that shows how a request is getting on.
 */
#include "platform/scene/SceneManager.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <memory>

#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/ObjectBuilder.h"
#include "platform/scene/SceneFile.h"

namespace dh {

// When true, Prepared blocks until the worker is done, so the frame in which a load switches does
// not depend on how fast the file was read.
bool SceneManager::waitForBackgroundLoads = false;
uint64_t SceneManager::hierarchyVersion = 0;

struct PendingSceneLoad {
    std::string name;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> operation;
    bool background = false;
    SceneCatalog::Builder builder = nullptr;
    std::future<std::shared_ptr<SceneDocument>> document;  // scene files only
    // The worker writes here; the operation only sees it at the end of a frame, so what a
    // caller reads mid-frame never depends on how far the worker got.
    std::shared_ptr<std::atomic<float>> read = std::make_shared<std::atomic<float>>(0.0f);
};

namespace {

struct PendingUnload {
    std::string name;
    std::shared_ptr<AsyncOperation> operation;
};

// scenes owns its entries; active, persistent and the two destroyed lists are bare pointers, which
// must be cleared or reassigned when what they point to goes. The persistent scene stays first in
// scenes.
struct Registry {
    std::vector<std::unique_ptr<Scene>> scenes;
    Scene* active = nullptr;
    Scene* persistent = nullptr;
    std::vector<GameObject*> destroyedObjects;
    std::vector<Component*> destroyedComponents;
    std::vector<PendingSceneLoad> loads;
    std::vector<PendingUnload> unloads;
    std::vector<std::pair<int, SceneManager::LoadedListener>> listeners;
    int nextListenerId = 1;
    SceneManager::AssetHooks assetHooks;
};

// Never destroyed: tearing scenes down during exit would run hooks that reach services
// already gone. An orderly exit calls SceneManager::Reset first.
Registry& State()
{
    static Registry& registry = *new Registry;
    return registry;
}

} // namespace

// Inserting at the front moves only the unique_ptrs, so references to scenes stay valid, but
// iterators over the list do not. Code that loops over the list should therefore call this before
// it starts.
Scene& SceneManager::PersistentScene()
{
    Registry& r = State();
    if (!r.persistent) {
        r.scenes.insert(r.scenes.begin(), std::make_unique<Scene>("DontDestroyOnLoad"));
        ++hierarchyVersion;
        r.persistent = r.scenes.front().get();
    }
    return *r.persistent;
}

Scene& SceneManager::ActiveScene()
{
    Registry& r = State();
    if (!r.active) return ReplaceActiveScene("Untitled");
    return *r.active;
}

const std::vector<std::unique_ptr<Scene>>& SceneManager::LoadedScenes()
{
    PersistentScene();
    return State().scenes;
}

Scene& SceneManager::ReplaceActiveScene(std::string name)
{
    Registry& r = State();
    Scene& persistent = PersistentScene();
    // Unload in place first so OnDestroy hooks still see the scenes they belong to.
    for (auto& scene : r.scenes) {
        if (scene.get() != &persistent) scene->DestroyAll();
    }
    std::erase_if(r.scenes, [&](const std::unique_ptr<Scene>& s) { return s.get() != &persistent; });
    r.scenes.push_back(std::make_unique<Scene>(std::move(name)));
    ++hierarchyVersion;
    r.active = r.scenes.back().get();
    return *r.active;
}

Scene& SceneManager::AddScene(std::string name)
{
    Registry& r = State();
    PersistentScene();
    r.scenes.push_back(std::make_unique<Scene>(std::move(name)));
    ++hierarchyVersion;
    if (!r.active) r.active = r.scenes.back().get();
    return *r.scenes.back();
}

// DestroyAll runs while the scene is still listed, so its hooks can find it. If it was active,
// that role passes to the first other scene in the list, or to none. The caller's reference is
// dead afterwards.
void SceneManager::UnloadScene(Scene& scene)
{
    Registry& r = State();
    if (&scene == r.persistent) return;
    scene.DestroyAll();
    if (r.active == &scene) r.active = nullptr;
    std::erase_if(r.scenes, [&](const std::unique_ptr<Scene>& s) { return s.get() == &scene; });
    ++hierarchyVersion;
    if (!r.active) {
        for (auto& s : r.scenes) {
            if (s.get() != r.persistent) {
                r.active = s.get();
                break;
            }
        }
    }
}

void SceneManager::SetActiveScene(Scene& scene) { State().active = &scene; }

Scene* SceneManager::FindScene(std::string_view name)
{
    for (auto& s : State().scenes) {
        if (s->name == name) return s.get();
    }
    return nullptr;
}

// Text with a slash is a path from a root, and /Root/Child means the same as Root/Child. The
// persistent scene comes first in the list, so its object wins when several scenes match.
GameObject* SceneManager::FindObject(std::string_view pathOrName)
{
    bool isPath = pathOrName.find('/') != std::string_view::npos;
    for (auto& s : LoadedScenes()) {
        if (isPath) {
            if (GameObject* found = s->Find(pathOrName.starts_with('/') ? pathOrName.substr(1) : pathOrName)) return found;
            continue;
        }
        for (const auto& root : s->Roots()) {
            if (GameObject* found = root->FindInDescendants(pathOrName)) return found;
        }
    }
    return nullptr;
}

void SceneManager::CollectComponents(std::vector<Component*>& out)
{
    for (auto& s : LoadedScenes()) s->CollectComponents(out);
}

void SceneManager::QueueDestroy(GameObject& object) { State().destroyedObjects.push_back(&object); }
void SceneManager::QueueDestroy(Component& component) { State().destroyedComponents.push_back(&component); }

void SceneManager::FlushDestroyed()
{
    Registry& r = State();
    if (r.destroyedObjects.empty() && r.destroyedComponents.empty()) return;
    // OnDestroy may destroy more: keep going until nothing is queued.
    while (!r.destroyedObjects.empty() || !r.destroyedComponents.empty()) {
        std::vector<Component*> components;
        // Swapping the queue out lets hooks queue more without disturbing the loop; the next round
        // takes those. Objects are freed only by the sweep at the end of a round, since both lists
        // hold bare pointers.
        components.swap(r.destroyedComponents);
        for (Component* c : components) {
            GameObject& owner = c->gameObject();
            if (owner.IsDestroyed()) continue;  // the whole object goes below
            owner.RunDestroy(*c);
        }
        std::vector<GameObject*> objects;
        objects.swap(r.destroyedObjects);
        for (GameObject* o : objects) o->RunDestroy();
        for (auto& s : r.scenes) s->SweepDestroyed();
    }
}

void SceneManager::ForgetQueued(const Scene& scene)
{
    Registry& r = State();
    std::erase_if(r.destroyedObjects, [&](GameObject* o) { return &o->scene() == &scene; });
    std::erase_if(r.destroyedComponents, [&](Component* c) { return &c->gameObject().scene() == &scene; });
}

// Scenes go in reverse, which leaves the persistent scene, first in the list, for last. Operations
// of dropped loads and unloads are not marked done or failed. Listeners and asset hooks stay.
void SceneManager::Reset()
{
    Registry& r = State();
    r.loads.clear();  // waits for workers still reading
    r.unloads.clear();
    r.destroyedObjects.clear();
    r.destroyedComponents.clear();
    for (auto it = r.scenes.rbegin(); it != r.scenes.rend(); ++it) (*it)->DestroyAll();
    r.scenes.clear();
    ++hierarchyVersion;
    r.active = nullptr;
    r.persistent = nullptr;
}

namespace {

std::shared_ptr<AsyncOperation> FailedOperation(const std::string& why)
{
    Log::Error(why);
    auto operation = std::make_shared<AsyncOperation>();
    return operation;
}

bool Prepared(PendingSceneLoad& load)
{
    if (load.builder) return true;
    if (!load.document.valid()) return false;
    // wait_for reports a deferred future as deferred, never as ready, so polling it would hold the
    // load back for good.
    if (!load.background) return true;  // deferred: get() below reads it
    if (SceneManager::waitForBackgroundLoads) {
        // Finish the worker now: it must not report progress after the switch is decided.
        load.document.wait();
        return true;
    }
    return load.document.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode)
{
    return Queue(name, mode, true);
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) { Queue(name, mode, false); }

// A registered builder wins over a scene file of the same name. A bad name or a missing file fails
// here, at once; a file that cannot be parsed fails only in Activate.
std::shared_ptr<AsyncOperation> SceneManager::Queue(std::string_view name, LoadSceneMode mode, bool background)
{
    std::string sceneName(name);
    if (!SceneCatalog::IsValidName(name)) return MarkFailed(FailedOperation("scene name '" + sceneName + "' is not a plain name"));
    PendingSceneLoad load{sceneName, mode, std::make_shared<AsyncOperation>(), background, SceneCatalog::FindBuilder(name), {}};
    if (!load.builder) {
        std::string file = SceneCatalog::FileOf(name);
        if (!Resources::Exists(file)) {
            return MarkFailed(FailedOperation("scene '" + sceneName + "' is not registered and " + file + " does not exist"));
        }
        auto launch = background ? std::launch::async : std::launch::deferred;
        // The worker only reads and parses, then reads the art ahead; the shared progress
        // outlives it. A load at once leaves the art to be read as it is drawn: only what shows.
        auto preload = background ? State().assetHooks.preload : nullptr;
        // read and preload are copied into the lambda, so the worker needs nothing from the
        // Registry. The future is ready only once preload has returned, so progress can stand at 1
        // for some frames before the switch.
        load.document = std::async(launch, [file, read = load.read, preload] {
            std::shared_ptr<SceneDocument> document = SceneFile::ReadScene(file, read.get());
            if (preload && document->readable) preload(document->assetNames);
            return document;
        });
    }
    std::shared_ptr<AsyncOperation> operation = load.operation;
    State().loads.push_back(std::move(load));
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::MarkFailed(std::shared_ptr<AsyncOperation> operation)
{
    operation->fail = true;
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name)
{
    auto operation = std::make_shared<AsyncOperation>();
    State().unloads.push_back({std::string(name), operation});
    return operation;
}

void SceneManager::SetAssetHooks(AssetHooks hooks) { State().assetHooks = std::move(hooks); }

void SceneManager::KeepOnlyLoadedScenesAssets()
{
    const AssetHooks& hooks = State().assetHooks;
    if (!hooks.keepOnly) return;
    std::vector<std::string> names;
    for (const auto& scene : State().scenes) names.insert(names.end(), scene->assetNames.begin(), scene->assetNames.end());
    hooks.keepOnly(names);
}

int SceneManager::AddLoadedListener(LoadedListener listener)
{
    Registry& r = State();
    r.listeners.emplace_back(r.nextListenerId, std::move(listener));
    return r.nextListenerId++;
}

void SceneManager::RemoveLoadedListener(int id)
{
    std::erase_if(State().listeners, [id](const auto& entry) { return entry.first == id; });
}

// Unloads run before loads, whichever was asked first. Otherwise a Single load would already have
// removed the old scene, and its unload would fail as not loaded.
void SceneManager::EndOfFrame()
{
    FlushDestroyed();
    RunUnloads();
    RunLoads();
}

void SceneManager::RunUnloads()
{
    Registry& r = State();
    std::vector<PendingUnload> unloads;
    // An unload asked by an OnDestroy hook during this pass lands in the emptied queue and waits
    // for the next one.
    unloads.swap(r.unloads);
    for (PendingUnload& unload : unloads) {
        Scene* scene = FindScene(unload.name);
        if (!scene || scene == r.persistent) {
            Log::Error("cannot unload scene '" + unload.name + "': it is not loaded");
            unload.operation->fail = true;
            continue;
        }
        UnloadScene(*scene);
        unload.operation->prepared = 1.0f;
        unload.operation->done = true;
    }
}

// count is fixed at the start, so loads queued by a scene being activated wait for the next frame.
// Removing entry i brings the next one to i, so i grows only past a load that is held. With
// background A unready, background B and direct C, A and B stay and C is activated.
void SceneManager::RunLoads()
{
    Registry& r = State();
    // Background loads switch in the order asked; one held back holds the later ones too.
    bool backgroundBlocked = false;
    size_t count = r.loads.size();
    for (size_t i = 0; i < count && i < r.loads.size();) {
        PendingSceneLoad& load = r.loads[i];
        load.operation->prepared = std::max(load.operation->prepared, load.read->load());
        bool blocked = load.background && backgroundBlocked;
        if (blocked || !Prepared(load)) {
            backgroundBlocked |= load.background;
            ++i;
            continue;
        }
        // Set even when activation is held, so the caller can see that the scene is ready and then
        // allow it.
        load.operation->prepared = 1.0f;
        if (!load.operation->allowSceneActivation) {
            backgroundBlocked |= load.background;
            ++i;
            continue;
        }
        // Taken out before Activate, which may queue loads and so move the vector's storage.
        PendingSceneLoad taken = std::move(load);
        r.loads.erase(r.loads.begin() + static_cast<std::ptrdiff_t>(i));
        --count;
        Activate(taken);
    }
}

void SceneManager::Activate(PendingSceneLoad& load)
{
    std::shared_ptr<SceneDocument> document = load.builder ? nullptr : load.document.get();
    // Checked before a scene is replaced, so a failed load leaves the current scenes as they were.
    if (document && !document->readable) {
        for (const std::string& line : document->problems) Log::Error(line);
        Log::Error("scene '" + load.name + "' was not loaded");
        load.operation->fail = true;
        return;
    }
    Scene& scene = load.mode == LoadSceneMode::Single ? ReplaceActiveScene(load.name) : AddScene(load.name);
    if (document) {
        scene.assetNames = document->assetNames;
        ObjectBuilder::BuildScene(*document, scene);
    } else {
        // The guard ends with this block, so the builder's components wake before done is set and
        // the listeners run.
        LifecycleGuard guard;
        load.builder(scene);
    }
    load.operation->done = true;
    // Comes after assetNames is filled, so the new scene's art is among what is kept.
    if (load.mode == LoadSceneMode::Single) KeepOnlyLoadedScenesAssets();
    auto listeners = State().listeners;  // a listener may remove itself
    for (auto& [id, listener] : listeners) listener(scene, load.mode);
}

} // namespace dh
