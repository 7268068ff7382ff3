/*
 * Holds sprite names read from properties and hands out one at random.
 */
#include "presentation/SpriteCollection.h"

#include "platform/random/Random.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"

namespace dh {

DH_REGISTER_COMPONENT(SpriteCollection);

std::string SpriteCollection::GetRandomSprite() const
{
    if (sprites.empty()) return {};
    // Three names give the bounds 0 and 2; a single name gives 0 and 0, which is still a valid
    // index.
    return sprites[static_cast<size_t>(Random::Range(0, static_cast<int>(sprites.size()) - 1))];
}

void SpriteCollection::ReadProperties(PropertyReader& reader) { reader.Read("sprites", sprites); }

} // namespace dh
