#pragma once
#include <vector>

#include "platform/audio/ClipRecipe.h"

namespace dh {

// Seamless loops: engine, turbo, magnet, geyser, and the two music tracks.
class LoopSounds {
public:
    static std::vector<ClipRecipe> Recipes();
};

} // namespace dh
