#include "vehicle/WaterCarSensor.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "run/AuthoredValues.h"
#include "run/scenery/Water.h"

namespace dh {

void WaterCarSensor::ReadProperties(PropertyReader& reader)
{
    reader.Ref("water", water);
    AuthoredValues::ReadSize(reader, "size", size);
}

DH_REGISTER_COMPONENT(WaterCarSensor);

} // namespace dh
