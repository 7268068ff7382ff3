#pragma once
#include <cstdint>

#include "run/obstacles/Obstacle.h"

namespace dh {

class ParticleSystem;

// A hidden chest: breaking it counts it for the run and remembers it for good, so it is
// absent from later runs of the section.
class Chest : public Obstacle {
public:
    void ReadProperties(PropertyReader& reader) override;
    void OnEnable() override;
    void Destroy() override;

    // Stores the chest's flag for the current level and section.
    void SetChestDestroyed(bool destroyed) const;

    int32_t chestID = 1;
    ParticleSystem* particles = nullptr;
    ParticleSystem* coinParticles = nullptr;
    GameObject* coinParticlesChild = nullptr;
};

} // namespace dh
