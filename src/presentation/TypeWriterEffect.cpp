/*
 * Sets the visible character count of the object's text to zero on Start, if it has a text.
 */
#include "presentation/TypeWriterEffect.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Text.h"

namespace dh {

DH_REGISTER_COMPONENT(TypeWriterEffect);

void TypeWriterEffect::Start()
{
    if (auto* text = GetComponent<Text>()) text->maxVisibleCharacters = 0;
}

} // namespace dh
