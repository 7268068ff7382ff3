/*
 * Turns ObjectData trees into live objects, working down each tree: the object, its placement and
 * activation, its components, then its children. References met on the way go into one queue
 * shared by the whole build and are resolved once the last object exists, so a path may point
 * forward or across roots. A LifecycleGuard spans both steps and holds Awake back until they are
 * done. Copies of objects that carry source data take the same route; other live objects are
 * duplicated directly from their current tree.
 */
#include "platform/scene/ObjectBuilder.h"

#include <vector>

#include "platform/log/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PropertyReader.h"
#include "platform/scene/Scene.h"

namespace dh {

namespace {

using PendingRefs = std::vector<PropertyReader::PendingRef>;

void ApplyRect(RectTransform& rect, const RectData& data)
{
    rect.anchorMin = data.anchorMin;
    rect.anchorMax = data.anchorMax;
    rect.pivot = data.pivot;
    rect.anchoredPosition = data.anchoredPosition;
    rect.sizeDelta = data.sizeDelta;
}

void ApplyPlacement(GameObject& object, const ObjectData& data)
{
    object.layer = data.layer;
    if (data.hasRect) ApplyRect(object.MakeRectTransform(), data.rect);
    // Taken only now because MakeRectTransform replaces the transform; a reference from before it
    // would dangle.
    Transform& t = object.transform();
    t.localPosition = data.position;
    t.localRotation = data.rotation;
    t.localScale = data.scale;
}

void AddComponents(GameObject& object, const ObjectData& data, PendingRefs& pending)
{
    for (const ComponentData& described : data.components) {
        std::unique_ptr<Component> made = ComponentRegistry::Create(described.type);
        if (!made) {
            Log::Error(data.file + ": " + object.Path() + ": unknown component type '" + described.type + "' is skipped");
            continue;
        }
        Component& component = object.Attach(std::move(made));
        PropertyReader reader(*described.properties, object, data.file);
        reader.SetPendingQueue(&pending);
        // Every component has the switch; a disabled one still wakes, without OnEnable.
        bool enabled = true;
        // Going through the reader marks the name as read, so ReportUnread does not flag it.
        reader.Read("enabled", enabled);
        component.SetEnabled(enabled);
        component.ReadProperties(reader);
        // Has to follow ReadProperties, since a name counts as known only once it has been looked
        // up.
        reader.ReportUnread(described.type);
    }
}

GameObject& MakeTree(const std::shared_ptr<const ObjectData>& data, GameObject* parent, Scene* scene, PendingRefs& pending)
{
    GameObject& object = parent ? GameObject::Create(data->name, parent)
                         : scene ? GameObject::Create(data->name, *scene)
                                 : GameObject::Create(data->name);
    object.SetSourceData(data);
    ApplyPlacement(object, *data);
    // Before the components, so an inactive object wakes none of them.
    if (!data->active) object.SetActive(false);
    AddComponents(object, *data, pending);
    for (const auto& child : data->children) MakeTree(child, &object, nullptr, pending);
    return object;
}

// Build calls this for the root alone, so the children of a copy made from data keep the values of
// that data, while CopyLive calls it for each object.
void CopyState(GameObject& copy, const GameObject& original)
{
    copy.name = original.name;
    copy.layer = original.layer;
    const Transform& from = original.transform();
    Transform& to = copy.transform();
    to.localPosition = from.localPosition;
    to.localRotation = from.localRotation;
    to.localScale = from.localScale;
    if (original.rectTransform() && copy.rectTransform()) {
        const RectTransform& r = *original.rectTransform();
        ApplyRect(*copy.rectTransform(), {r.anchorMin, r.anchorMax, r.pivot, r.anchoredPosition, r.sizeDelta});
    }
    copy.SetActive(original.activeSelf());
}

void ResolveAll(PendingRefs& pending)
{
    PropertyReader::ResolvePending(pending, [](const GameObject& from, std::string_view path) {
        return ObjectBuilder::Resolve(from, path);
    });
}

// A live object built in code has no data to rebuild from: copy what is generic.
GameObject& CopyLive(const GameObject& original, GameObject* parent)
{
    GameObject& copy = GameObject::Create(original.name, parent);
    if (original.rectTransform()) copy.MakeRectTransform();
    CopyState(copy, original);
    for (const auto& component : original.Components()) {
        std::unique_ptr<Component> made = ComponentRegistry::Create(component->TypeName());
        if (!made) {
            Log::Warning(original.Path() + ": a component built in code cannot be copied");
            continue;
        }
        Log::Warning(original.Path() + ": " + component->TypeName() + " copied without its fields");
        copy.Attach(std::move(made));
    }
    // Children are copied the live way too, even those that have source data of their own.
    for (const auto& child : original.children()) CopyLive(*child, &copy);
    return copy;
}

} // namespace

void ObjectBuilder::BuildScene(const SceneDocument& document, Scene& scene)
{
    for (const std::string& line : document.problems) Log::Error(line);
    PendingRefs pending;
    LifecycleGuard guard;
    for (const auto& root : document.roots) MakeTree(root, nullptr, &scene, pending);
    // Runs after the loop, so the first root can refer to the last, and before the guard ends, so
    // Awake finds the references set.
    ResolveAll(pending);
}

GameObject& ObjectBuilder::Build(const std::shared_ptr<const ObjectData>& data, GameObject* parent, const GameObject* stateFrom)
{
    PendingRefs pending;
    LifecycleGuard guard;
    GameObject& made = MakeTree(data, parent, nullptr, pending);
    // Still under the guard, so Awake sees the copied placement and activation rather than those
    // of the data.
    if (stateFrom) CopyState(made, *stateFrom);
    ResolveAll(pending);
    return made;
}

GameObject& ObjectBuilder::Copy(const GameObject& original, GameObject* parent)
{
    if (original.SourceData()) return Build(original.SourceData(), parent, &original);
    LifecycleGuard guard;
    return CopyLive(original, parent);
}

GameObject* ObjectBuilder::Resolve(const GameObject& from, std::string_view path)
{
    Scene& scene = from.scene();
    if (path.starts_with('/')) return scene.Find(path.substr(1));
    GameObject* current = const_cast<GameObject*>(&from);
    while (path.starts_with("..")) {
        // A name that merely begins with two dots, such as "..Old", is no step up and is left for
        // Find.
        if (path.size() > 2 && path[2] != '/') break;
        path = path.substr(path.size() > 2 ? 3 : 2);
        // From a direct child of a root, "../../HUD/Play" first moves to the root and leaves
        // "../HUD/Play"; the root has no parent, so "HUD/Play" is looked up in the scene. A bare
        // ".." from a root names no object and gives nullptr.
        if (!current->parent()) return path.empty() ? nullptr : scene.Find(path);
        current = current->parent();
    }
    return current->Find(path);
}

} // namespace dh
