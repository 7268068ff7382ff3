#pragma once
#include "run/obstacles/BarrelType.h"
#include "run/obstacles/Explosion.h"

namespace dh {

// A barrel on the ground, taken from its pool: a hard knock or the car's saw sets it off.
class Barrel : public Explosion {
public:
    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;
    void OnEnable() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;

    BarrelType type = BarrelType::Red;
    ParticleSystem* fireParticles = nullptr;
};

} // namespace dh
