/*
 * Reads a car template's carData property and, when that path is not empty, loads the table into
 * the component.
 */
#include "core/CarPrototypeData.h"

#include "core/TableLoader.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"

namespace dh {

DH_REGISTER_COMPONENT(CarPrototypeData);

void CarPrototypeData::ReadProperties(PropertyReader& reader)
{
    reader.Read("carData", carDataPath);
    if (!carDataPath.empty()) carData = TableLoader::LoadCarData(carDataPath);
}

} // namespace dh
