#pragma once
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace dh {

class Scene;
class SkeletonAnimation;

// The "zombie_demo" scene: every zombie kind and the balloon animating side by side over a
// hill, then falling as ragdolls after a few seconds.
class ZombieDemo : public Component {
public:
    float ragdollAfter = 3.0f;   // seconds of animation before the bodies go limp

    static void Build(Scene& scene);

    void Update() override;

private:
    struct Actor {
        SkeletonAnimation* animation;
        Vector2 push;
    };
    void AddActor(SkeletonAnimation& animation, Vector2 push) { actors.push_back({&animation, push}); }
    void FallAll();

    std::vector<Actor> actors;
    float elapsed = 0.0f;
    bool fallen = false;
};

} // namespace dh
