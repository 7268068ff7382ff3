/*
 * Takes a tree's break point and height from the level data and gives a placeholder picture 2.6
 * wide whose height is the authored one.
 */
#include "run/Tree.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "run/AuthoredValues.h"

namespace dh {

void Tree::ReadProperties(PropertyReader& reader)
{
    reader.Read("breakPoint", breakPoint);
    AuthoredValues::ReadPositive(reader, "height", height);
}

PlaceholderLook Tree::Look() const { return {"levels/tree", {2.6f, height}, Color::FromHex(0x5E8C31)}; }

DH_REGISTER_COMPONENT(Tree);

} // namespace dh
