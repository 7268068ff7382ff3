#include "run/SnowFall.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "run/AuthoredValues.h"

namespace dh {

void SnowFall::ReadProperties(PropertyReader& reader)
{
    AuthoredValues::ReadPositive(reader, "width", width);
    AuthoredValues::ReadNonNegative(reader, "rate", rate);
}

DH_REGISTER_COMPONENT(SnowFall);

} // namespace dh
