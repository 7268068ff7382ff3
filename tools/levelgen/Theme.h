#pragma once
#include <string>
#include <vector>

#include "Profile.h"

namespace dh::levelgen {

// The look and the ground of one level: colours, how hilly and rough the road is, and the
// scenery it is dressed with.
struct Theme {
    std::string name;
    std::string skyTop, skyBottom;        // "#RRGGBB"
    std::string ground, edge;             // terrain fill and its top band
    HillShape hills;                      // how the road rolls
    std::vector<std::string> props;       // scenery pictures, without the "levels/" folder
    bool winter = false;                  // snow, Christmas lights and the seasonal skins
    bool wet = false;                     // water pools fit this land

    // The theme of level 1 to 12; 0 is the tutorial.
    static const Theme& ForLevel(int level);
};

} // namespace dh::levelgen
