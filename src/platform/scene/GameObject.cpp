/*
 * Keeps the tree of game objects and delivers the lifecycle hooks of their components. Parents own
 * children through unique_ptr and scenes own the roots, so every move detaches an owned object
 * from one list and adopts it into another. Activation changes walk down the tree and end in
 * AwakeAndEnable or SendDisable, while an open LifecycleGuard puts off waking until the outermost
 * one closes. Destruction marks and queues first; RunDestroy delivers the final hooks later. Two
 * counters, activityVersion and hierarchyVersion, must move on with changes to the tree.
 */
#include "platform/scene/GameObject.h"

#include <algorithm>

#include "platform/log/Log.h"

#include "platform/routine/Routines.h"
#include "platform/scene/ObjectBuilder.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/WTween.h"

namespace dh {

namespace {

// Number of guards now open; they nest, and components wait in the deferred list until it is back
// at 0.
int guardDepth = 0;
int lastInstanceId = 0;
std::vector<Component*>& DeferredComponents()
{
    static std::vector<Component*> deferred;
    return deferred;
}

} // namespace

GameObject::GameObject(std::string objectName, Scene& scene)
    : name(std::move(objectName)), ownTransform(std::make_unique<Transform>(*this)), owningScene(&scene),
      instanceId(NewInstanceId())
{
}

// Counts down before returning, so the first id is -1, the next -2, and 0 is not given out on the
// way.
int GameObject::NewInstanceId() { return --lastInstanceId; }

// Swaps the transform object itself: rotation, scale and z carry over, x and y do not. The old
// Transform dies at the assignment, so a pointer or reference taken before the call must not be
// used afterwards.
RectTransform& GameObject::MakeRectTransform()
{
    if (RectTransform* existing = rectTransform()) return *existing;
    auto made = std::make_unique<RectTransform>(*this);
    made->localRotation = ownTransform->localRotation;
    made->localScale = ownTransform->localScale;
    made->localPosition.z = ownTransform->localPosition.z;
    RectTransform& ref = *made;
    ownTransform = std::move(made);
    return ref;
}

GameObject& GameObject::Instantiate(const GameObject& original, GameObject* parent)
{
    return ObjectBuilder::Copy(original, parent);
}

GameObject* GameObject::Instantiate(const Prefab& prefab, GameObject* parent)
{
    if (!prefab.IsValid()) {
        Log::Error("cannot instantiate prefab '" + prefab.Path() + "': it did not load");
        return nullptr;
    }
    return &ObjectBuilder::Build(prefab.Data(), parent);
}

GameObject::~GameObject() = default;

// A child is built in its parent's scene; without a parent the object becomes a root of the active
// scene.
GameObject& GameObject::Create(std::string objectName, GameObject* parent)
{
    if (!parent) return SceneManager::ActiveScene().CreateRoot(std::move(objectName));
    auto made = std::make_unique<GameObject>(std::move(objectName), parent->scene());
    GameObject& ref = *made;
    parent->AdoptChild(std::move(made));
    return ref;
}

GameObject& GameObject::Create(std::string objectName, Scene& scene) { return scene.CreateRoot(std::move(objectName)); }

void GameObject::Destroy(GameObject* object)
{
    if (!object || object->destroyRequested) return;
    // The whole subtree is marked at once, so lookups such as Find pass over it while it waits in
    // the queue.
    object->MarkDestroyed();
    SceneManager::QueueDestroy(*object);
}

void GameObject::Destroy(Component* component)
{
    // A component of an object already going is destroyed with it.
    if (!component || component->destroyRequested || component->gameObject().destroyRequested) return;
    component->destroyRequested = true;
    SceneManager::QueueDestroy(*component);
}

void GameObject::DontDestroyOnLoad(GameObject& object)
{
    // Scenes hold roots only, so the whole tree around the object moves, not just the object.
    GameObject& top = object.root();
    Scene& persistent = SceneManager::PersistentScene();
    if (&top.scene() == &persistent) return;
    auto owned = top.scene().DetachRoot(top);
    owned->MoveToScene(persistent);
    persistent.AdoptRoot(std::move(owned));
}

GameObject& GameObject::root()
{
    GameObject* o = this;
    while (o->parentObject) o = o->parentObject;
    return *o;
}

// Caches the walk up the parents until activityVersion changes. Code that changes isActiveSelf or
// parentObject must also advance that counter, or this returns an outdated answer.
bool GameObject::activeInHierarchy() const
{
    if (activeCheckedAt == activityVersion) return activeWhenChecked;
    bool active = true;
    for (const GameObject* o = this; o && active; o = o->parentObject) active = o->isActiveSelf;
    activeCheckedAt = activityVersion;
    activeWhenChecked = active;
    return active;
}

void GameObject::SetActive(bool active)
{
    if (active == isActiveSelf) return;
    bool wasActive = activeInHierarchy();
    isActiveSelf = active;
    // Must come before the second activeInHierarchy call, which would otherwise return the value
    // cached for wasActive. Under an inactive parent both reads are false and no hook runs.
    ++activityVersion;
    bool nowActive = activeInHierarchy();
    if (wasActive != nowActive) OnHierarchyActivationChanged(nowActive);
}

void GameObject::OnHierarchyActivationChanged(bool nowActive)
{
    // Indices, not iterators: a hook may add components or children.
    for (size_t i = 0; i < components.size(); ++i) {
        Component& c = *components[i];
        if (!nowActive) {
            SendDisable(c);
            Routines::StopAll(c);
        } else if (LifecycleGuard::Active()) {
            if (!c.awoken) LifecycleGuard::Defer(c);
        } else {
            AwakeAndEnable(c);
        }
        // The hook's own SetActive has already walked the tree with the newer state, so going on
        // here would send hooks for an outdated one.
        if (activeInHierarchy() != nowActive) return;  // a hook flipped us back
    }
    for (size_t i = 0; i < childObjects.size(); ++i) {
        GameObject& child = *childObjects[i];
        // A child switched off by itself was inactive before and stays so, hence its subtree gets
        // no hooks.
        if (child.isActiveSelf) child.OnHierarchyActivationChanged(nowActive);
        if (activeInHierarchy() != nowActive) return;
    }
}

// Each flag is set before its hook runs, so a hook that leads back here does not get delivered
// twice. The conditions are read again after Awake because Awake may disable, deactivate or
// destroy the component.
void GameObject::AwakeAndEnable(Component& c)
{
    if (c.destroyRequested) return;
    if (!c.awoken) {
        c.awoken = true;
        c.Awake();
    }
    if (activeInHierarchy() && c.isEnabled && !c.enableSent && !c.destroyRequested) {
        c.enableSent = true;
        if (!c.started) Component::startsPending = true;
        c.OnEnable();
    }
}

void GameObject::SendDisable(Component& c)
{
    // Pairs each OnDisable with an earlier OnEnable; a component that was never enabled hears
    // nothing.
    if (!c.enableSent) return;
    c.enableSent = false;
    c.OnDisable();
}

Component& GameObject::Attach(std::unique_ptr<Component> component)
{
    Component& ref = *component;
    ref.owner = this;
    components.push_back(std::move(component));
    ++SceneManager::hierarchyVersion;
    // On an inactive object with no guard open neither branch runs, and the component wakes when
    // the object is activated.
    if (LifecycleGuard::Active()) {
        LifecycleGuard::Defer(ref);
    } else if (activeInHierarchy()) {
        AwakeAndEnable(ref);
    }
    return ref;
}

int GameObject::GetSiblingIndex() const
{
    if (!parentObject) return owningScene->RootIndex(*this);
    const auto& siblings = parentObject->childObjects;
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return static_cast<int>(i);
    }
    return -1;
}

// The index counts the siblings with this object already taken out: in A, B, C, moving A to 1
// gives B, A, C.
void GameObject::SetSiblingIndex(int index)
{
    if (parentObject) {
        GameObject* p = parentObject;
        p->AdoptChild(p->DetachChild(*this), index);
    } else {
        Scene& s = *owningScene;
        s.AdoptRoot(s.DetachRoot(*this), index);
    }
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(-1); }
void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays)
{
    if (newParent == parentObject) return;
    for (GameObject* p = newParent; p; p = p->parentObject) {
        if (p == this) return;  // would make a cycle
    }
    // The world pose and activity depend on the old parent, so they are read before the object is
    // detached.
    Vector3 worldPosition = ownTransform->position();
    float worldRotation = ownTransform->rotation();
    Vector3 worldScale = ownTransform->lossyScale();
    bool wasActive = activeInHierarchy();

    std::unique_ptr<GameObject> owned = parentObject ? parentObject->DetachChild(*this) : owningScene->DetachRoot(*this);
    if (newParent) {
        if (&newParent->scene() != owningScene) owned->MoveToScene(newParent->scene());
        newParent->AdoptChild(std::move(owned));
    } else {
        owningScene->AdoptRoot(std::move(owned));
    }

    if (worldPositionStays) {
        ownTransform->SetPosition(worldPosition);
        ownTransform->SetRotation(worldRotation);
        Vector3 parentScale = newParent ? newParent->transform().lossyScale() : Vector3::One();
        // Divides out the new parent's scale: world scale 2 under a parent of scale 4 becomes
        // local 0.5. An axis where the parent's scale is 0 keeps the world value instead of
        // dividing by zero.
        ownTransform->localScale = {parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                                   parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                                   parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z};
    }
    // Hooks run last, so they see the object in its final place and pose.
    bool nowActive = activeInHierarchy();
    if (wasActive != nowActive) OnHierarchyActivationChanged(nowActive);
}

// Walks one path part at a time from this object: "../Wheel" goes to the parent, then to its first
// child named Wheel that is not being destroyed. Empty parts and "." are skipped, so an empty path
// returns this object; a missing name or ".." above a root gives null.
GameObject* GameObject::Find(std::string_view path)
{
    GameObject* current = this;
    while (!path.empty() && current) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            current = current->parentObject;
            continue;
        }
        GameObject* next = nullptr;
        for (const auto& child : current->childObjects) {
            if (!child->destroyRequested && child->name == part) {
                next = child.get();
                break;
            }
        }
        current = next;
    }
    return current;
}

// Searches depth first and tests this object too, so a match deep under the first child wins over
// the second child itself.
GameObject* GameObject::FindInDescendants(std::string_view objectName)
{
    if (name == objectName && !destroyRequested) return this;
    for (const auto& child : childObjects) {
        if (GameObject* found = child->FindInDescendants(objectName)) return found;
    }
    return nullptr;
}

std::string GameObject::Path() const
{
    return parentObject ? parentObject->Path() + "/" + name : name;
}

// Appends without clearing out, an object's own components before those of its children.
void GameObject::CollectComponents(std::vector<Component*>& out)
{
    for (const auto& c : components) out.push_back(c.get());
    for (const auto& child : childObjects) child->CollectComponents(out);
}

void GameObject::MarkDestroyed()
{
    destroyRequested = true;
    for (const auto& child : childObjects) child->MarkDestroyed();
}

void GameObject::RunDestroy()
{
    // Children go first, so their OnDestroy runs before this object's own components get theirs.
    for (size_t i = 0; i < childObjects.size(); ++i) childObjects[i]->RunDestroy();
    for (size_t i = 0; i < components.size(); ++i) RunDestroy(*components[i]);
    // Tweens aimed at what goes away go with it.
    WTween::KillTarget(this);
    WTween::KillTarget(ownTransform.get());
}

void GameObject::RunDestroy(Component& c)
{
    // A component can be reached twice, queued by itself and again with its object; the second
    // visit does nothing.
    if (c.destroyDelivered) return;
    c.destroyDelivered = true;
    c.destroyRequested = true;
    SendDisable(c);
    Routines::StopAll(c);
    // A component that never woke gets no OnDestroy.
    if (c.awoken) c.OnDestroy();
    // Comes after the hooks, so a tween that OnDestroy started on this component ends as well.
    WTween::KillTarget(&c);
}

// This frees the components, so their hooks must have been delivered through RunDestroy before.
void GameObject::RemoveDestroyedComponents()
{
    if (std::erase_if(components, [](const std::unique_ptr<Component>& c) { return c->destroyRequested; }) > 0) {
        ++SceneManager::hierarchyVersion;
    }
}

// Hands ownership to the caller, who must adopt the object elsewhere or it is freed with its
// subtree. Returns null when the object is not a direct child.
std::unique_ptr<GameObject> GameObject::DetachChild(GameObject& child)
{
    auto it = std::find_if(childObjects.begin(), childObjects.end(), [&](const auto& c) { return c.get() == &child; });
    if (it == childObjects.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    childObjects.erase(it);
    owned->parentObject = nullptr;
    ++activityVersion;
    ++SceneManager::hierarchyVersion;
    return owned;
}

void GameObject::AdoptChild(std::unique_ptr<GameObject> child, int index)
{
    ++SceneManager::hierarchyVersion;
    child->parentObject = this;
    ++activityVersion;
    // With three children, 0 inserts at the front, while -1 or 3 appends.
    if (index < 0 || index >= static_cast<int>(childObjects.size())) {
        childObjects.push_back(std::move(child));
    } else {
        childObjects.insert(childObjects.begin() + index, std::move(child));
    }
}

// Changes only the scene pointers of the subtree; moving the owning pointer between lists is the
// caller's part.
void GameObject::MoveToScene(Scene& scene)
{
    owningScene = &scene;
    for (const auto& child : childObjects) child->MoveToScene(scene);
}

LifecycleGuard::LifecycleGuard() { ++guardDepth; }

LifecycleGuard::~LifecycleGuard()
{
    if (--guardDepth > 0) return;
    std::vector<Component*> pending;
    // Emptied by swap before any hook runs, since a hook may open a guard of its own and defer
    // more components while this loop is iterating.
    pending.swap(DeferredComponents());
    for (Component* c : pending) {
        GameObject& owner = c->gameObject();
        // Components on inactive objects are dropped here and wake on activation. One deferred
        // twice is harmless, as the flags in AwakeAndEnable stop a second delivery.
        if (!c->IsDestroyed() && owner.activeInHierarchy()) owner.AwakeAndEnable(*c);
    }
}

bool LifecycleGuard::Active() { return guardDepth > 0; }
void LifecycleGuard::Defer(Component& component) { DeferredComponents().push_back(&component); }

} // namespace dh
