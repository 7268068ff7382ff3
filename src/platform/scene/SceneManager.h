#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/AsyncOperation.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneCatalog.h"

namespace dh {

enum class LoadSceneMode { Single, Additive };
struct PendingSceneLoad;

// The loaded scenes: the active one, additive ones and the scene of objects kept across
// scene changes; loading and unloading by name (SceneCatalog), always switched at the end
// of a frame so no hook sees its scene vanish under it.
class SceneManager {
public:
    using LoadedListener = std::function<void(Scene&, LoadSceneMode)>;

    static bool HasScene(std::string_view name) { return SceneCatalog::Has(name); }
    static const std::string& ActiveSceneName() { return ActiveScene().name; }
    // Switches at the end of this frame. Single replaces every scene but the persistent one.
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Prepares on a worker thread; objects are made on the main thread at the end of the
    // first frame that finds the preparation done and allowSceneActivation true.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static void ReloadActiveScene() { LoadScene(ActiveSceneName()); }
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
    // What the renderer does with the art a scene file names: read it on the worker before
    // the switch, and after a replacing switch keep only what the loaded scenes name.
    struct AssetHooks {
        std::function<void(const std::vector<std::string>& names)> preload;
        std::function<void(const std::vector<std::string>& names)> keepOnly;
    };
    static void SetAssetHooks(AssetHooks hooks);
    static int AddLoadedListener(LoadedListener listener);
    static void RemoveLoadedListener(int id);
    // Headless runs wait for each background preparation in the frame it was asked for,
    // so a run does not depend on the machine's speed.
    static bool waitForBackgroundLoads;
    // The loop's end of frame: destroys, then queued unloads and loads.
    static void EndOfFrame();

    static Scene& ActiveScene();
    static Scene& PersistentScene();
    static const std::vector<std::unique_ptr<Scene>>& LoadedScenes();

    // Immediate forms for set-up code and tests (not from inside a frame's hooks).
    // Makes a new empty scene the active one, unloading every other scene but the
    // persistent one.
    static Scene& ReplaceActiveScene(std::string name);
    static Scene& AddScene(std::string name);
    static void UnloadScene(Scene& scene);
    static void SetActiveScene(Scene& scene);
    static Scene* FindScene(std::string_view name);
    // An object of any loaded scene by path ("HUD/Gas", from a root) or, without a slash,
    // by name anywhere (depth first, scenes in load order); nullptr when there is none.
    static GameObject* FindObject(std::string_view pathOrName);

    // Every component of every scene, persistent first (the loop's iteration order),
    // whatever its state: the loop checks that as it goes.
    static void CollectComponents(std::vector<Component*>& out);
    // Changes whenever an object or component is added, moved or freed, so the loop can
    // keep its list of components between frames.
    static uint64_t hierarchyVersion;
    // Called at the end of each frame.
    static void QueueDestroy(GameObject& object);
    static void QueueDestroy(Component& component);
    static void FlushDestroyed();
    // Drops queued destroys of objects in a scene that is going away.
    static void ForgetQueued(const Scene& scene);
    // Tears everything down (tests, exit).
    static void Reset();

private:
    static std::shared_ptr<AsyncOperation> Queue(std::string_view name, LoadSceneMode mode, bool background);
    static std::shared_ptr<AsyncOperation> MarkFailed(std::shared_ptr<AsyncOperation> operation);
    static void RunUnloads();
    static void RunLoads();
    static void Activate(PendingSceneLoad& load);
    static void KeepOnlyLoadedScenesAssets();
};

} // namespace dh
