/*
 * Binds the picture, amount text and claim mark of one bundle item and fills them with the sprites
 * and text its caller has chosen.
 */
#include "pass/SteelPassItemUIObject.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"

namespace dh {

DH_REGISTER_COMPONENT(SteelPassItemUIObject);

void SteelPassItemUIObject::ReadProperties(PropertyReader& reader)
{
    reader.Ref("icon", icon);
    reader.Ref("amountText", amountText);
    reader.Ref("claimMark", claimMark);
}

// Parts that are not bound are skipped, so a layout may omit them.
void SteelPassItemUIObject::Set(const std::string& sprite, const std::string& text)
{
    if (icon) icon->SetSprite(sprite);
    if (amountText) amountText->text = text;
}

void SteelPassItemUIObject::SetClaimMark(const std::string& sprite)
{
    if (claimMark) claimMark->SetSprite(sprite);
}

} // namespace dh
