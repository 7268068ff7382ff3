#pragma once
#include <string>
#include <vector>

#include "zombies/WalkingZombie.h"

namespace dh {

// The small walker. With setRandomAnimation it draws its start from animationNames, never
// the last name (so with the default list it runs or walks, never idles).
class SmallZombie : public WalkingZombie {
public:
    SmallZombie();

    bool setRandomAnimation = true;
    std::vector<std::string> animationNames{"Run", "walk", "idle"};

private:
    void ReadKindProperties(PropertyReader& reader) override;
    void ChooseStartAnimation() override;
};

} // namespace dh
