/*
 * Holds a map card's level and car numbers and hands a refresh on to its car picture, when it has
 * one.
 */
#include "menu/MapCardUIObject.h"

#include "menu/CarUIObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"

namespace dh {

DH_REGISTER_COMPONENT(MapCardUIObject);

void MapCardUIObject::ReadProperties(PropertyReader& reader)
{
    reader.Read("levelID", levelID);
    reader.Read("carId", carId);
    reader.Ref("carUIObject", carUIObject);
}

void MapCardUIObject::Set()
{
    if (carUIObject) carUIObject->Set();
}

} // namespace dh
