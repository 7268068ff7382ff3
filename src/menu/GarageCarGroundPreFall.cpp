/*
 * Tells the menu that something is nearing the floor, so the smoke appears before the landing.
 */
#include "menu/GarageCarGroundPreFall.h"

#include "menu/MenuController.h"
#include "platform/scene/ComponentRegistry.h"

namespace dh {

DH_REGISTER_COMPONENT(GarageCarGroundPreFall);

void GarageCarGroundPreFall::OnTriggerEnter2D(Collider2D&)
{
    if (MenuController::I) MenuController::I->BeforeCarFallen();
}

} // namespace dh
