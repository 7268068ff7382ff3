#include "platform/scene/SceneManager.h"

#include <algorithm>

namespace dh {

namespace {

struct Registry {
    std::vector<std::unique_ptr<Scene>> scenes;
    Scene* active = nullptr;
    Scene* persistent = nullptr;
    std::vector<GameObject*> destroyedObjects;
    std::vector<Component*> destroyedComponents;
};

Registry& State()
{
    static Registry registry;
    return registry;
}

} // namespace

Scene& SceneManager::PersistentScene()
{
    Registry& r = State();
    if (!r.persistent) {
        r.scenes.insert(r.scenes.begin(), std::make_unique<Scene>("DontDestroyOnLoad"));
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
    r.active = r.scenes.back().get();
    return *r.active;
}

Scene& SceneManager::AddScene(std::string name)
{
    Registry& r = State();
    PersistentScene();
    r.scenes.push_back(std::make_unique<Scene>(std::move(name)));
    if (!r.active) r.active = r.scenes.back().get();
    return *r.scenes.back();
}

void SceneManager::UnloadScene(Scene& scene)
{
    Registry& r = State();
    if (&scene == r.persistent) return;
    scene.DestroyAll();
    if (r.active == &scene) r.active = nullptr;
    std::erase_if(r.scenes, [&](const std::unique_ptr<Scene>& s) { return s.get() == &scene; });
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

void SceneManager::Reset()
{
    Registry& r = State();
    r.destroyedObjects.clear();
    r.destroyedComponents.clear();
    for (auto it = r.scenes.rbegin(); it != r.scenes.rend(); ++it) (*it)->DestroyAll();
    r.scenes.clear();
    r.active = nullptr;
    r.persistent = nullptr;
}

} // namespace dh
