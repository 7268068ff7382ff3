#include "vehicle/WaterCarCollider.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "run/scenery/Water.h"

namespace dh {

void WaterCarCollider::ReadProperties(PropertyReader& reader)
{
    reader.Ref("water", water);
}

DH_REGISTER_COMPONENT(WaterCarCollider);

} // namespace dh
