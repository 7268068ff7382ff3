#pragma once
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace dh {

// A list of sprite names to pick from; the last one is kept out of random picks.
class SpriteCollection : public Component {
public:
    std::vector<std::string> sprites;

    // A name at a random index below count - 1 (the only one of a one-sprite list; empty
    // for an empty list).
    std::string GetRandomSprite() const;
    void ReadProperties(PropertyReader& reader) override;
};

} // namespace dh
