#pragma once
#include <vector>

#include "platform/audio/AudioClip.h"

namespace dh {

// A named sound and the function that synthesises it. Each recipe is self-contained
// (its own seed), so recipes can run on any thread in any order.
struct ClipRecipe {
    const char* name;
    AudioClipPtr (*make)(const char* name);
};

} // namespace dh
