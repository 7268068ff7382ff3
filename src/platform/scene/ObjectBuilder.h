#pragma once
#include <memory>

#include "platform/scene/ObjectData.h"

namespace dh {

class GameObject;
class Scene;

// Makes live objects from ObjectData on the main thread, under a LifecycleGuard: every
// component has read its properties and every reference is resolved before any Awake.
class ObjectBuilder {
public:
    // Builds a scene file's roots into scene and logs the problems found reading it.
    static void BuildScene(const SceneDocument& document, Scene& scene);
    // One tree as the last child of parent, or a root of the active scene.
    static GameObject& Build(const std::shared_ptr<const ObjectData>& data, GameObject* parent,
                             const GameObject* stateFrom = nullptr);
    // A copy of a live object (Instantiate).
    static GameObject& Copy(const GameObject& original, GameObject* parent);
    // Finds a reference target: relative to from ("../Buttons/Play", "Child/Leaf"; stepping
    // above a root reaches the scene's roots), or from the scene root with a leading "/".
    static GameObject* Resolve(const GameObject& from, std::string_view path);
};

} // namespace dh
