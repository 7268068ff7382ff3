#include "run/scenery/Water.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "run/AuthoredValues.h"

namespace dh {

void Water::ReadProperties(PropertyReader& reader)
{
    AuthoredValues::ReadNonNegative(reader, "slowdownForce", slowdownForce);
    reader.Read("gravityScale", gravityScale);
    AuthoredValues::ReadSize(reader, "size", size);
}

// The pool reaches down from its surface.
LevelLook Water::Look() const { return {"levels/water", size, Color::White().WithAlpha(0.85f), {0.0f, -size.y / 2.0f}}; }

DH_REGISTER_COMPONENT(Water);

} // namespace dh
