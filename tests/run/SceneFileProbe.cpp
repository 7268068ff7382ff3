/*
 * Parses a JSON scene file and builds its object tree depth first, attaching to each object the
 * components its entry names. One `Loader` carries the shared state: the problem count and a queue
 * of object references that the property readers fill on the way. The queue is resolved once the
 * whole tree stands, because a reference may name an object built later.
 */
#include "run/SceneFileProbe.h"

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/log/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "platform/scene/Scene.h"

namespace dh {

namespace {

using nlohmann::json;

struct Loader {
    std::string file;
    Scene& scene;
    std::vector<PropertyReader::PendingRef> pending;
    int problems = 0;

    void Problem(const GameObject& object, const std::string& message)
    {
        ++problems;
        Log::Error(file + ": " + object.Path() + ": " + message);
    }

    // A null `parent` makes a root of the scene. The active flag is applied last, after the
    // components and the whole subtree are in place.
    void Build(const json& node, GameObject* parent)
    {
        GameObject& object = parent ? GameObject::Create(node.value("name", ""), parent) : scene.CreateRoot(node.value("name", ""));
        object.layer = node.value("layer", 0);
        // The const `operator[]` needs an existing key, hence the check. `[3, 4]` gives z = 0.
        if (node.contains("position")) {
            const auto& p = node["position"];
            object.transform().localPosition = {p[0].get<float>(), p[1].get<float>(), p.size() > 2 ? p[2].get<float>() : 0.0f};
        }
        object.transform().localRotation = node.value("rotation", 0.0f);
        for (const auto& entry : node.value("components", json::array())) AddComponent(object, entry);
        for (const auto& child : node.value("children", json::array())) Build(child, &object);
        object.SetActive(node.value("active", true));
    }

    void AddComponent(GameObject& object, const json& entry)
    {
        const std::string type = entry.value("type", "");
        std::unique_ptr<Component> component = ComponentRegistry::Create(type);
        if (!component) {
            Problem(object, "unknown component type '" + type + "'");
            return;
        }
        // A copy without "type", so that `ReportUnread` does not see that key as an unread
        // property.
        json properties = entry;
        properties.erase("type");
        PropertyReader reader(properties, object, file);
        reader.SetPendingQueue(&pending);
        component->ReadProperties(reader);
        reader.ReportUnread(type);
        problems += reader.ErrorCount();
        object.Attach(std::move(component));
    }

    // "/A/B" is looked up from the scene as "A/B"; a path without the slash starts at `from`.
    GameObject* Resolve(const GameObject& from, std::string_view path) const
    {
        if (!path.empty() && path.front() == '/') return scene.Find(path.substr(1));
        return const_cast<GameObject&>(from).Find(path);
    }
};

} // namespace

int SceneFileProbe::Load(const std::string& path, Scene& scene)
{
    std::ifstream in(path);
    // Without exceptions a parse error yields a discarded value; a file that cannot be opened ends
    // there too.
    const json document = json::parse(in, nullptr, false);
    if (document.is_discarded()) {
        Log::Error(path + ": not a JSON document");
        return 1;
    }
    Loader loader{path, scene, {}, 0};
    {
        LifecycleGuard guard;
        for (const auto& node : document.value("objects", json::array())) loader.Build(node, nullptr);
        loader.problems += PropertyReader::ResolvePending(
            loader.pending, [&loader](const GameObject& from, std::string_view p) { return loader.Resolve(from, p); });
    }
    return loader.problems;
}

} // namespace dh
