#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Scene.h"

namespace dh {

// The loaded scenes: the active one, additive ones and the scene of objects kept across
// scene changes. Loading by name and in the background is added on top of this.
class SceneManager {
public:
    static Scene& ActiveScene();
    static Scene& PersistentScene();
    static const std::vector<std::unique_ptr<Scene>>& LoadedScenes();

    // Makes a new empty scene the active one, unloading every other scene but the
    // persistent one.
    static Scene& ReplaceActiveScene(std::string name);
    static Scene& AddScene(std::string name);
    static void UnloadScene(Scene& scene);
    static void SetActiveScene(Scene& scene);
    static Scene* FindScene(std::string_view name);

    // Every scene's objects, persistent first (the loop's iteration order).
    static void CollectComponents(std::vector<Component*>& out);
    // Called at the end of each frame.
    static void QueueDestroy(GameObject& object);
    static void QueueDestroy(Component& component);
    static void FlushDestroyed();
    // Tears everything down (tests, exit).
    static void Reset();
};

} // namespace dh
