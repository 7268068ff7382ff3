#include "run/obstacles/ObstacleSpawner.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "run/AuthoredValues.h"

namespace dh {

void ObstacleSpawner::ReadProperties(PropertyReader& reader)
{
    reader.Read("generateByLevel", generateByLevel);
    reader.Read("createIdxs", createIdxs);
    AuthoredValues::ReadSize(reader, "size", size);
}

DH_REGISTER_COMPONENT(ObstacleSpawner);

} // namespace dh
