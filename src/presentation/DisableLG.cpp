/*
 * Waits in a coroutine for the layout to be computed, then disables the group so it stops
 * rearranging its children.
 */
#include "presentation/DisableLG.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutGroup.h"

namespace dh {

DH_REGISTER_COMPONENT(DisableLG);

void DisableLG::Start() { StartCoroutine(SwitchOff()); }

Routine DisableLG::SwitchOff()
{
    co_await WaitSeconds(After);
    if (auto* group = GetComponent<LayoutGroup>()) group->SetEnabled(false);
}

} // namespace dh
