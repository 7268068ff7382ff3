#pragma once
#include <vector>

#include "platform/math/Vector2.h"
#include "run/LevelPlaceholder.h"

namespace dh {

class Rigidbody2D;

// An area that lifts the zombies (and their bones) inside it and turns them upright.
class ZombieEscalator : public LevelPlaceholder {
public:
    void ReadProperties(PropertyReader& reader) override;
    LevelLook Look() const override;
    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;

    std::vector<Rigidbody2D*> zombies;   // the bodies inside, lifted every frame
    Vector2 size{3.0f, 6.0f};

private:
    static Rigidbody2D* Lifted(const Collider2D& other);
};

} // namespace dh
