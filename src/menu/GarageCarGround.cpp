/*
 * Passes collisions with the garage floor to the menu, which ignores repeat contacts after a
 * landing.
 */
#include "menu/GarageCarGround.h"

#include "menu/MenuController.h"
#include "platform/scene/ComponentRegistry.h"

namespace dh {

DH_REGISTER_COMPONENT(GarageCarGround);

void GarageCarGround::OnCollisionEnter2D(const Collision2D&)
{
    if (MenuController::I) MenuController::I->OnCarFallen();
}

} // namespace dh
