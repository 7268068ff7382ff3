/*
 * Owns a scene's root objects and carries them from creation through lookup and moves to
 * destruction. Each change to the list of roots raises SceneManager's hierarchyVersion. Objects go
 * in two ways: DestroyAll marks, runs the callbacks and frees everything at once, while
 * SweepDestroyed frees only what is already marked.
 */
#include "platform/scene/Scene.h"

#include <algorithm>

#include "platform/scene/SceneManager.h"

namespace dh {

Scene::~Scene() { DestroyAll(); }

GameObject& Scene::CreateRoot(std::string objectName)
{
    auto made = std::make_unique<GameObject>(std::move(objectName), *this);
    GameObject& ref = *made;
    roots.push_back(std::move(made));
    ++SceneManager::hierarchyVersion;
    return ref;
}

GameObject* Scene::Find(std::string_view path) const
{
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (const auto& root : roots) {
        if (root->IsDestroyed() || root->name != first) continue;
        if (slash == std::string_view::npos) return root.get();
        // A miss below this root goes on to the next one, as several roots may share a name.
        if (GameObject* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

std::unique_ptr<GameObject> Scene::DetachRoot(GameObject& object)
{
    auto it = std::find_if(roots.begin(), roots.end(), [&](const auto& r) { return r.get() == &object; });
    // Null means the object is not a root here, and the version stays as it was.
    if (it == roots.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    roots.erase(it);
    ++SceneManager::hierarchyVersion;
    return owned;
}

void Scene::AdoptRoot(std::unique_ptr<GameObject> object, int index)
{
    ++SceneManager::hierarchyVersion;
    if (index < 0 || index >= static_cast<int>(roots.size())) {
        roots.push_back(std::move(object));
    } else {
        roots.insert(roots.begin() + index, std::move(object));
    }
}

int Scene::RootIndex(const GameObject& object) const
{
    for (size_t i = 0; i < roots.size(); ++i) {
        if (roots[i].get() == &object) return static_cast<int>(i);
    }
    return -1;
}

void Scene::CollectComponents(std::vector<Component*>& out)
{
    for (size_t i = 0; i < roots.size(); ++i) roots[i]->CollectComponents(out);
}

void Scene::DestroyAll()
{
    // Mark everything first: an OnDestroy that destroys another object of this scene
    // must not queue it for a later frame.
    for (const auto& root : roots) root->MarkDestroyed();
    // By index, since a callback that creates a root may reallocate the vector; such a root is
    // then visited too.
    for (size_t i = 0; i < roots.size(); ++i) roots[i]->RunDestroy();
    SceneManager::ForgetQueued(*this);
    roots.clear();
    ++SceneManager::hierarchyVersion;
    // Services go last, so destroy callbacks can still reach them.
    services.clear();
}

namespace {

void SweepChildren(GameObject& object)
{
    object.RemoveDestroyedComponents();
    for (size_t i = 0; i < object.childCount();) {
        GameObject& child = *object.GetChild(i);
        if (child.IsDestroyed()) {
            // The index stays put, because the next child moves into the freed place.
            object.DetachChild(child);
        } else {
            SweepChildren(child);
            ++i;
        }
    }
}

} // namespace

void Scene::SweepDestroyed()
{
    if (std::erase_if(roots, [](const std::unique_ptr<GameObject>& r) { return r->IsDestroyed(); }) > 0) {
        ++SceneManager::hierarchyVersion;
    }
    for (const auto& root : roots) SweepChildren(*root);
}

} // namespace dh
