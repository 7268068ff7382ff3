/*
 * Fills one row of the purchase window from a bundle item: Set keeps a copy of the item, picks the
 * icon, then has SetText build the header from that copy, so the text can be rebuilt without
 * passing the item again.
 */
#include "pass/SteelPassWindowItemUIObject.h"

#include "localization/TextManager.h"
#include "menu/UpgradeSpritesManager.h"
#include "pass/SteelPassManager.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"

namespace dh {

DH_REGISTER_COMPONENT(SteelPassWindowItemUIObject);

namespace {
// Coin rows always show the large pile.
constexpr int32_t rowCoinPicture = 5200;
} // namespace

void SteelPassWindowItemUIObject::ReadProperties(PropertyReader& reader)
{
    reader.Ref("headerText", headerText);
    reader.Ref("icon", icon);
}

void SteelPassWindowItemUIObject::Set(const SteelPassItem& item, int carID)
{
    steelPassItem = item;
    if (icon) {
        // Coin rows ignore carID; with no manager the sprite name is empty.
        if (item.IsCoins()) icon->SetSprite(SteelPassManager::I ? SteelPassManager::I->GetCoinSprite(rowCoinPicture) : "");
        else icon->SetSprite(UpgradeSpritesManager::I ? UpgradeSpritesManager::I->GetSteelPassSprite(item.carUpgrade, carID) : "");
    }
    SetText();
}

void SteelPassWindowItemUIObject::SetText()
{
    if (!headerText) return;
    // An amount of 2 puts "2X " before the upgrade's name, while coin rows leave the amount out.
    headerText->text = steelPassItem.IsCoins() ? TextManager::coins
                                               : std::to_string(steelPassItem.amount) + "X " + TextManager::GetUpgradeName(steelPassItem.carUpgrade);
}

} // namespace dh
