#pragma once
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Prefab.h"

namespace dh {

// One pool of copies of one template. Copies are made only when none is free, live as the
// pool's children and are never destroyed: returning one means deactivating it.
class ObjectPooler : public Component {
public:
    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;

    // The first inactive copy; a new inactive one when none is free and the pool may grow;
    // nullptr otherwise. The caller places and activates it.
    GameObject* GetObject();

    std::string pooledObject;   // prefab path
    bool canGrow = true;
    int preload = 0;            // copies made when the scene loads, so a run starts warm
    std::vector<GameObject*> pooledObjects;

private:
    GameObject* Grow();
    Prefab prefab;
};

} // namespace dh
