#include "run/Prop.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "run/AuthoredValues.h"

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

DH_REGISTER_COMPONENT(Prop);

} // namespace dh
