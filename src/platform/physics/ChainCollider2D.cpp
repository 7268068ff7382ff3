/*
 * Adds only the choice between open line and closed outline; the inherited BuildShapes reads the
 * flag, so changing it needs a rebuild.
 */
#include "platform/physics/ChainCollider2D.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"

namespace dh {

DH_REGISTER_COMPONENT(ChainCollider2D);

void ChainCollider2D::SetLoop(bool value)
{
    closed = value;
    Rebuild();
}

void ChainCollider2D::ReadProperties(PropertyReader& reader)
{
    EdgeCollider2D::ReadProperties(reader);
    reader.Read("loop", closed);
}

} // namespace dh
