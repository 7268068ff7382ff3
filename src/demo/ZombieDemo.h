#pragma once
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace dh {

class Scene;
class SkeletonAnimation;
class SkeletonRagdoll;
class Water2D;

// The "zombie_demo" scene: every zombie kind and the balloon animating side by side over
// the ground and a pool, then falling as ragdolls after a few seconds.
class ZombieDemo : public Component {
public:
    float ragdollAfter = 3.0f;   // seconds of animation before the bodies go limp

    static void Build(Scene& scene);

    void Update() override;

private:
    struct Actor {
        SkeletonAnimation* animation;
        SkeletonRagdoll* ragdoll;
        Vector2 push;
        bool splashed;
    };
    void DropHanging();
    void FallAll();
    void SplashFallers();

    std::vector<Actor> actors;
    Water2D* pool = nullptr;
    GameObject* balloon = nullptr;
    float elapsed = 0.0f;
    bool attacked = false;
    bool fallen = false;
};

} // namespace dh
