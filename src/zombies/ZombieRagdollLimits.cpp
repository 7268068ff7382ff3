#include "zombies/ZombieRagdollLimits.h"

namespace dh {

std::map<std::string, Vector2, std::less<>> ZombieRagdollLimits::For(Zombie::ZombieType type)
{
    // Counter-clockwise positive; forward is to the left.
    std::map<std::string, Vector2, std::less<>> limits{
        {"torso", {-25.0f, 55.0f}},          // bends forward more than back
        {"head", {-35.0f, 35.0f}},
        {"arm_back_upper", {-100.0f, 75.0f}},
        {"arm_front_upper", {-100.0f, 75.0f}},
        {"arm_back_fore", {-110.0f, 10.0f}},  // the elbow straightens and no further
        {"arm_front_fore", {-110.0f, 10.0f}},
        {"hand_back", {-30.0f, 30.0f}},
        {"hand_front", {-30.0f, 30.0f}},
        {"thigh_back", {-110.0f, 30.0f}},
        {"thigh_front", {-110.0f, 30.0f}},
        {"shin_back", {-3.0f, 130.0f}},       // the knee folds backwards only
        {"shin_front", {-3.0f, 130.0f}},
        {"foot_back", {-20.0f, 20.0f}},
        {"foot_front", {-20.0f, 20.0f}},
    };
    // The boss's long arms reach the ground first; free shoulders let them fold under it
    // instead of propping the body up.
    if (type == Zombie::ZombieType::Boss) {
        limits["arm_back_upper"] = {-120.0f, 120.0f};
        limits["arm_front_upper"] = {-120.0f, 120.0f};
    }
    return limits;
}

} // namespace dh
