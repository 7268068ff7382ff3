#include "platform/scene/Component.h"

namespace dh {

Transform& Component::transform() const { return owner->transform(); }

bool Component::isActiveAndEnabled() const { return isEnabled && !destroyRequested && owner->activeInHierarchy(); }

void Component::SetEnabled(bool value)
{
    if (value == isEnabled) return;
    isEnabled = value;
    if (!owner || !awoken || !owner->activeInHierarchy()) return;
    if (value) {
        owner->AwakeAndEnable(*this);
    } else {
        owner->SendDisable(*this);
    }
}

} // namespace dh
