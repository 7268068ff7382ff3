/*
 * Mirrors the target on enable and again in each LateUpdate, after that frame's Update calls have
 * moved or rewritten it.
 */
#include "presentation/CoinTextImposter.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Text.h"

namespace dh {

DH_REGISTER_COMPONENT(CoinTextImposter);

void CoinTextImposter::Awake() { text = GetComponent<Text>(); }

void CoinTextImposter::Follow()
{
    // Position and text are copied independently, so a missing reference disables only its own
    // half.
    if (target) transform().SetPosition(target->position());
    if (text && targetText) text->text = targetText->text;
}

void CoinTextImposter::ReadProperties(PropertyReader& reader)
{
    reader.Ref("target", target);
    reader.Ref("targetText", targetText);
}

} // namespace dh
