#include "run/scenery/ZombieEscalator.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "run/AuthoredValues.h"

namespace dh {

void ZombieEscalator::ReadProperties(PropertyReader& reader)
{
    AuthoredValues::ReadSize(reader, "size", size);
}

LevelLook ZombieEscalator::Look() const { return {"levels/escalator", size, Color::White().WithAlpha(0.7f)}; }

DH_REGISTER_COMPONENT(ZombieEscalator);

} // namespace dh
