#include "run/obstacles/SingleObstacleSpawner.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "run/AuthoredValues.h"

namespace dh {

void SingleObstacleSpawner::ReadProperties(PropertyReader& reader)
{
    AuthoredValues::ReadSize(reader, "size", size);
}

DH_REGISTER_COMPONENT(SingleObstacleSpawner);

} // namespace dh
