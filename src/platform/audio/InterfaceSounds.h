#pragma once
#include <vector>

#include "platform/audio/ClipRecipe.h"

namespace dh {

// Buttons, windows, coins, rewards and jingles of the menus and the results screen.
class InterfaceSounds {
public:
    static std::vector<ClipRecipe> Recipes();
};

} // namespace dh
