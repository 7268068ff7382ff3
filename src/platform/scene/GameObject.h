#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"

namespace dh {

class Scene;
class Prefab;
struct ObjectData;

// A node of a scene: name, layer, activation, children in order and components.
// Objects own their children; a scene owns its root objects.
class GameObject {
public:
    GameObject(std::string name, Scene& scene);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // Creates a new active object at the end of the parent's children (or as a root of the
    // scene, by default the active one).
    static GameObject& Create(std::string name, GameObject* parent = nullptr);
    static GameObject& Create(std::string name, Scene& scene);
    // Destroyed at the end of the frame: OnDisable, then OnDestroy, children first.
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);
    // Keeps the root object (and its tree) alive across scene changes.
    static void DontDestroyOnLoad(GameObject& object);
    // A copy of a prefab or of a live object, as the last child of parent (or a root of the
    // active scene). Made again from the data the original was read from, so references
    // inside the copy point into the copy; the root takes the original's current name,
    // layer, activation and local placement. nullptr for a prefab that failed to load.
    static GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
    static GameObject* Instantiate(const Prefab& prefab, GameObject* parent = nullptr);
    static int NewInstanceId();

    std::string name;
    int layer = 0;

    Transform& transform() { return *ownTransform; }
    const Transform& transform() const { return *ownTransform; }
    // The interface placement of this object, nullptr for a world object.
    RectTransform* rectTransform() const { return dynamic_cast<RectTransform*>(ownTransform.get()); }
    // Turns the transform into a RectTransform (keeping rotation, scale and depth). Call it
    // before anything keeps a reference to the old transform.
    RectTransform& MakeRectTransform();
    int GetInstanceID() const { return instanceId; }
    // The scene-file data this object was made from (nullptr when built in code).
    const std::shared_ptr<const ObjectData>& SourceData() const { return source; }
    void SetSourceData(std::shared_ptr<const ObjectData> data) { source = std::move(data); }
    Scene& scene() const { return *owningScene; }
    GameObject* parent() const { return parentObject; }
    GameObject& root();

    bool activeSelf() const { return isActiveSelf; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    bool IsDestroyed() const { return destroyRequested; }

    const std::vector<std::unique_ptr<GameObject>>& children() const { return childObjects; }
    size_t childCount() const { return childObjects.size(); }
    GameObject* GetChild(size_t index) const { return index < childObjects.size() ? childObjects[index].get() : nullptr; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // Moves this object under a new parent (nullptr: a root of its scene).
    void SetParent(GameObject* newParent, bool worldPositionStays = true);

    // A direct child by name, or a path "A/B/C"; ".." steps up. nullptr when missing.
    GameObject* Find(std::string_view path);
    // This object or any descendant with the name, depth first.
    GameObject* FindInDescendants(std::string_view objectName);
    // "Root/Child/Leaf", for messages.
    std::string Path() const;

    template <class T, class... Args> T& AddComponent(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        component->loopCalls = Component::LoopCallsOf<T>();
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    template <class T> T* GetComponent() const
    {
        for (const auto& c : components) {
            if (c->destroyRequested) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const
    {
        if (T* own = GetComponent<T>()) return own;
        for (const auto& child : childObjects) {
            if (!includeInactive && !child->isActiveSelf) continue;
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <class T> T* GetComponentInParent() const
    {
        for (const GameObject* o = this; o; o = o->parentObject) {
            if (T* found = o->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const
    {
        for (const auto& c : components) {
            if (c->destroyRequested) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        for (const auto& child : childObjects) {
            if (includeInactive || child->isActiveSelf) child->GetComponentsInChildren(out, includeInactive);
        }
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // Adds a component made elsewhere (the registry, the scene reader).
    Component& Attach(std::unique_ptr<Component> component);

    // Lifecycle plumbing for the loop and the scene system.
    void CollectComponents(std::vector<Component*>& out);  // every component of the tree, depth first
    void RunDestroy();                                      // OnDisable/OnDestroy of the whole tree
    void RunDestroy(Component& component);                  // OnDisable/OnDestroy of one component
    std::unique_ptr<GameObject> DetachChild(GameObject& child);
    void AdoptChild(std::unique_ptr<GameObject> child, int index = -1);
    void MoveToScene(Scene& scene);
    void RemoveDestroyedComponents();
    void MarkDestroyed();

private:
    friend class Component;
    friend class Scene;
    friend class LifecycleGuard;

    void OnHierarchyActivationChanged(bool nowActive);
    void AwakeAndEnable(Component& component);
    void SendDisable(Component& component);

    std::unique_ptr<Transform> ownTransform;
    std::shared_ptr<const ObjectData> source;
    Scene* owningScene;
    int instanceId;
    GameObject* parentObject = nullptr;
    std::vector<std::unique_ptr<GameObject>> childObjects;
    std::vector<std::unique_ptr<Component>> components;
    bool isActiveSelf = true;
    bool destroyRequested = false;
    // activeInHierarchy is asked for every component every pass; the answer holds until
    // some object anywhere is switched or moved to another parent.
    static inline uint64_t activityVersion = 0;
    mutable uint64_t activeCheckedAt = UINT64_MAX;
    mutable bool activeWhenChecked = false;
};

// While one lives, components added to objects are not awoken; when the last guard ends
// they get Awake then OnEnable in the order they were added. Scene files and prefabs are
// built under a guard so fields and references are set before Awake runs.
class LifecycleGuard {
public:
    LifecycleGuard();
    ~LifecycleGuard();
    LifecycleGuard(const LifecycleGuard&) = delete;
    LifecycleGuard& operator=(const LifecycleGuard&) = delete;

    static bool Active();
    static void Defer(Component& component);
};

template <class T> T* Component::GetComponent() const { return owner->GetComponent<T>(); }

} // namespace dh
