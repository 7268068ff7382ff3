#include "run/obstacles/ObjectPooler.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "run/AuthoredValues.h"

namespace dh {

void ObjectPooler::ReadProperties(PropertyReader& reader)
{
    reader.Read("pooledObject", pooledObject);
    reader.Read("canGrow", canGrow);
    AuthoredValues::ReadNonNegative(reader, "preload", preload);
}

void ObjectPooler::Awake()
{
    prefab = Prefab::Load(pooledObject);
    for (int i = 0; i < preload; ++i) Grow();
}

GameObject* ObjectPooler::GetObject()
{
    for (GameObject* object : pooledObjects) {
        if (!object->activeSelf()) return object;
    }
    return canGrow ? Grow() : nullptr;
}

GameObject* ObjectPooler::Grow()
{
    // Built under a guard and switched off before it ends, so the copy wakes only when a
    // spawner first activates it.
    GameObject* copy = nullptr;
    {
        LifecycleGuard guard;
        copy = GameObject::Instantiate(prefab, &gameObject());
        if (copy) copy->SetActive(false);
    }
    if (copy) pooledObjects.push_back(copy);
    return copy;
}

DH_REGISTER_COMPONENT(ObjectPooler);

} // namespace dh
