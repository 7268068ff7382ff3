#include "run/obstacles/ChestID.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "run/AuthoredValues.h"

namespace dh {

void ChestID::ReadProperties(PropertyReader& reader) { AuthoredValues::ReadNonNegative(reader, "chestID", chestID); }

DH_REGISTER_COMPONENT(ChestID);

} // namespace dh
