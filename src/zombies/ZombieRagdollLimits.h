#pragma once
#include <map>
#include <string>

#include "platform/math/Vector2.h"
#include "zombies/Zombie.h"

namespace dh {

// How far each of a zombie's joints may turn, from the set-up pose of the zombie skeletons
// (facing left, arms reaching forward): knees fold only backwards, elbows only forwards.
class ZombieRagdollLimits {
public:
    static std::map<std::string, Vector2, std::less<>> For(Zombie::ZombieType type);
};

} // namespace dh
