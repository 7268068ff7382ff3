/*
 * Removes a chest marker on waking if its chest is already saved as collected.
 */
#include "run/obstacles/ChestID.h"

#include "core/GameDataManager.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "platform/store/Prefs.h"
#include "run/AuthoredValues.h"
#include "run/obstacles/ChestsManager.h"

namespace dh {

void ChestID::ReadProperties(PropertyReader& reader) { AuthoredValues::ReadNonNegative(reader, "chestID", chestID); }

void ChestID::Awake()
{
    if (ChestDestroyed()) GameObject::Destroy(&gameObject());
}

bool ChestID::ChestDestroyed() const
{
    // Without the manager the level and section are unknown, so the chest counts as not collected
    // and its marker stays.
    if (!GameDataManager::I) return false;
    return Prefs::Current().GetBool(ChestsManager::ChestKey(GameDataManager::I->LevelID(), GameDataManager::I->SectionID(), chestID));
}

DH_REGISTER_COMPONENT(ChestID);

} // namespace dh
