/*
 * Fills the controller's bulb references and its christmasEnabled flag from scene properties of
 * the same names.
 */
#include "run/LightBulbController.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "run/LightBulb.h"

namespace dh {

void LightBulbController::ReadProperties(PropertyReader& reader)
{
    reader.RefList("lightBulbs", lightBulbs);
    reader.Read("christmasEnabled", christmasEnabled);
}

DH_REGISTER_COMPONENT(LightBulbController);

} // namespace dh
