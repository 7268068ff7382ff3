/*
 * Combines the settings of the enabled canvas groups on an object and its ancestors: alphas
 * multiply, while interactable and blocksRaycasts hold only if no group turns them off.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"

namespace dh {

DH_REGISTER_COMPONENT(CanvasGroup);

namespace {

// Stops at the first group that fails; with no enabled group the answer is true.
template <class Test> bool AllGroups(const GameObject& object, Test test)
{
    for (const GameObject* o = &object; o; o = o->parent()) {
        const CanvasGroup* group = o->GetComponent<CanvasGroup>();
        if (group && group->enabled() && !test(*group)) return false;
    }
    return true;
}

} // namespace

float CanvasGroup::AlphaOf(const GameObject& object)
{
    float alpha = 1.0f;
    // Starts at the object itself and goes on to the root of the hierarchy, through any canvas on
    // the way.
    for (const GameObject* o = &object; o; o = o->parent()) {
        const CanvasGroup* group = o->GetComponent<CanvasGroup>();
        if (group && group->enabled()) alpha *= group->alpha;
    }
    return alpha;
}

bool CanvasGroup::InteractableAt(const GameObject& object)
{
    return AllGroups(object, [](const CanvasGroup& g) { return g.interactable; });
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& object)
{
    return AllGroups(object, [](const CanvasGroup& g) { return g.blocksRaycasts; });
}

void CanvasGroup::ReadProperties(PropertyReader& reader)
{
    reader.Read("alpha", alpha);
    reader.Read("interactable", interactable);
    reader.Read("blocksRaycasts", blocksRaycasts);
}

} // namespace dh
