#include "run/scenery/Tree.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "run/AuthoredValues.h"

namespace dh {

void Tree::ReadProperties(PropertyReader& reader)
{
    reader.Read("breakPoint", breakPoint);
    AuthoredValues::ReadPositive(reader, "height", height);
}

LevelLook Tree::Look() const { return {"levels/tree", {2.6f, height}, Color::White()}; }

DH_REGISTER_COMPONENT(Tree);

} // namespace dh
