#pragma once
#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "platform/skeleton/AnimationState.h"

namespace dh {

class Skeleton;
class SkeletonRenderer;

// Plays a skeleton's animations on tracks. It poses the skeleton of the SkeletonRenderer on
// its object (adding one when missing); switching it off freezes the pose, which stays drawn.
class SkeletonAnimation : public Component {
public:
    std::string skeletonDataName;   // handed to the renderer
    std::string initialSkinName;
    std::string animationName;      // the start animation on track 0, empty for none
    bool loop = true;
    float timeScale = 1.0f;

    // Sets up a skeleton on an object from code, ready to play.
    static SkeletonAnimation& AddTo(GameObject& object, const std::string& skeletonName,
                                    const std::string& skinName = {}, const std::string& startAnimation = {},
                                    bool loopStart = true);

    // Builds the renderer's skeleton and the state (once); false if the data cannot load,
    // in which case both exist but are empty, so calls log instead of crashing.
    bool Initialize();
    Skeleton& skeleton();
    AnimationState& state() { return *animationState; }
    SkeletonRenderer& skeletonRenderer() { return *renderer; }

    // Replaces track 0 with the named animation (what the start animation setting does).
    void SetAnimationName(const std::string& name);

    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;
    void Update() override;

private:
    SkeletonRenderer* renderer = nullptr;
    std::unique_ptr<AnimationState> animationState;
};

} // namespace dh
