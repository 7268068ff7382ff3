#pragma once
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/SceneService.h"

namespace dh {

// One loaded scene: its root objects in order and its services.
class Scene {
public:
    explicit Scene(std::string sceneName) : name(std::move(sceneName)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string name;
    // The art its file names (SceneDocument::assetNames), kept while the scene is loaded.
    std::vector<std::string> assetNames;

    GameObject& CreateRoot(std::string objectName);
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots; }
    // A root by name, or a path "Root/Child".
    GameObject* Find(std::string_view path) const;

    template <class S> S& Service()
    {
        for (auto& entry : services) {
            if (entry.type == typeid(S)) return static_cast<S&>(*entry.service);
        }
        auto made = std::make_unique<S>(*this);
        S& ref = *made;
        services.push_back({typeid(S), std::move(made)});
        return ref;
    }
    template <class S> S* FindService() const
    {
        for (auto& entry : services) {
            if (entry.type == typeid(S)) return static_cast<S*>(entry.service.get());
        }
        return nullptr;
    }
    template <class F> void ForEachService(F&& f)
    {
        for (size_t i = 0; i < services.size(); ++i) f(*services[i].service);
    }

    // Plumbing for GameObject and the scene manager.
    std::unique_ptr<GameObject> DetachRoot(GameObject& object);
    void AdoptRoot(std::unique_ptr<GameObject> object, int index = -1);
    int RootIndex(const GameObject& object) const;
    void CollectComponents(std::vector<Component*>& out);
    // Destroys every object now (OnDisable / OnDestroy), as unloading does.
    void DestroyAll();
    // Frees objects whose destroy was requested this frame.
    void SweepDestroyed();

private:
    struct ServiceEntry {
        std::type_index type;
        std::unique_ptr<SceneService> service;
    };
    std::vector<std::unique_ptr<GameObject>> roots;
    std::vector<ServiceEntry> services;
};

} // namespace dh
