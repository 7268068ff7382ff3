#include "run/obstacles/BrokenBeamSpawner.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "run/AuthoredValues.h"
#include "run/obstacles/BrokenBeam.h"

namespace dh {

void BrokenBeamSpawner::ReadProperties(PropertyReader& reader)
{
    reader.Ref("brokenBeam", brokenBeam);
    AuthoredValues::ReadSize(reader, "size", size);
}

DH_REGISTER_COMPONENT(BrokenBeamSpawner);

} // namespace dh
