/*
 * Reads a picture's settings and shows it on waking; a missing picture is reported, but the
 * remaining properties are still read.
 */
#include "run/Prop.h"

#include "platform/render/Renderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "run/AuthoredValues.h"
#include "run/LevelLook.h"

namespace dh {

void Prop::ReadProperties(PropertyReader& reader)
{
    reader.Read("sprite", sprite);
    if (sprite.empty()) reader.Error("a prop needs a picture");
    AuthoredValues::ReadSize(reader, "size", size);
    reader.Read("color", color);
    reader.Read("sortingOrder", sortingOrder);
    reader.Read("flipX", flipX);
}

void Prop::Awake()
{
    // Looks are centred on their offset, so half the height puts the bottom edge on the object: a
    // height of 3 centres it at 1.5.
    LevelLook{sprite, size, color, {0.0f, size.y / 2.0f}}.Show(gameObject(), Renderer::Midground, sortingOrder, flipX);
}

DH_REGISTER_COMPONENT(Prop);

} // namespace dh
