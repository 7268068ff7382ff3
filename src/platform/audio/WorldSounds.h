#pragma once
#include <vector>

#include "platform/audio/ClipRecipe.h"

namespace dh {

// Guns, zombies, water, breaking props, explosions and the garage machinery.
class WorldSounds {
public:
    static std::vector<ClipRecipe> Recipes();
};

} // namespace dh
