/*
 * Fills one shop card with the texts and states that its owner passes in; it holds no prices and
 * makes no purchase. The card type decides which currency is given and which is paid. Parts
 * missing from the scene are skipped, so cards with different layouts can share this class.
 */
#include "shop/StoreCard.h"

#include "localization/TextManager.h"
#include "menu/MenuController.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PropertyReader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"

namespace dh {

DH_REGISTER_COMPONENT(StoreCard);

void StoreCard::ReadProperties(PropertyReader& reader)
{
    // The quoted names are the keys in the scene data; they have to change together with it.
    reader.ReadEnum("cardType", type);
    reader.Read("productID", productID);
    reader.Ref("title", title);
    reader.Ref("valueText", valueText);
    reader.Ref("btnText", btnText);
    reader.Ref("image", image);
    reader.Ref("particle", particle);
    reader.Ref("shine", shine);
    reader.Ref("button", button);
    reader.Ref("buttonImage", buttonImage);
    reader.Read("buttonColor", buttonColor);
    reader.Read("purchasedColor", purchasedColor);
}

void StoreCard::Awake()
{
    // A button set in the scene wins; otherwise the card looks for one on its own object.
    if (!button) button = gameObject().GetComponent<Button>();
}

void StoreCard::SetUI(int value, int costInGems, int costInCoins)
{
    const bool coins = type == Type::Coins;
    // A coin card gives coins and takes gems. The other types, Other included, take the opposite
    // branch: they give gems and take coins.
    const std::string_view gives = coins ? TextManager::coinTMP : TextManager::gemTMP;
    const std::string_view pays = coins ? TextManager::gemTMP : TextManager::coinTMP;
    if (valueText) valueText->text = "+ " + MenuController::FormatAmount(value) + std::string(gives);
    if (btnText) btnText->text = MenuController::FormatAmount(coins ? costInGems : costInCoins) + std::string(pays);
}

void StoreCard::SetCashDoublerUI(bool purchased, const std::string& priceText)
{
    if (btnText) {
        btnText->text = purchased ? TextManager::purchasedText : priceText;
        btnText->color = purchased ? purchasedColor : buttonColor;
    }
    // Once bought, the plate, the click and the shine go off together, while the label stays to
    // show the purchased text.
    if (buttonImage) buttonImage->SetEnabled(!purchased);
    if (button) button->interactable = !purchased;
    if (shine) shine->SetActive(!purchased);
}

void StoreCard::ShowParticle(bool show)
{
    if (particle) particle->SetActive(show);
}

} // namespace dh
