/*
 * Connects a game object to an AnimationState and a renderer's skeleton. Initialize does its work
 * once, whether called from Awake, AddTo or elsewhere, and hands the settings over; Update then
 * advances time and writes the new local pose. Until Initialize has run there is no state, and
 * Update does nothing.
 */
#include "platform/skeleton/SkeletonAnimation.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PropertyReader.h"
#include "platform/skeleton/SkeletonRenderer.h"
#include "platform/time/Time.h"

namespace dh {

DH_REGISTER_COMPONENT(SkeletonAnimation);

SkeletonAnimation& SkeletonAnimation::AddTo(GameObject& object, const std::string& skeletonName,
                                            const std::string& skinName, const std::string& startAnimation,
                                            bool loopStart)
{
    auto& animation = object.AddComponent<SkeletonAnimation>();
    animation.skeletonDataName = skeletonName;
    animation.initialSkinName = skinName;
    animation.animationName = startAnimation;
    animation.loop = loopStart;
    // Names are handed over only on the first run, so they must be set before this call.
    animation.Initialize();
    return animation;
}

bool SkeletonAnimation::Initialize()
{
    if (animationState) return renderer->valid();
    if (!renderer) renderer = GetComponent<SkeletonRenderer>();
    if (!renderer) renderer = &gameObject().AddComponent<SkeletonRenderer>();
    // A renderer that already names its skeleton keeps its own data and skin.
    if (renderer->skeletonDataName.empty()) {
        renderer->skeletonDataName = skeletonDataName;
        renderer->initialSkinName = initialSkinName;
    }
    bool loaded = renderer->Initialize();
    animationState = std::make_unique<AnimationState>(renderer->data());
    // The state must exist first, since SetAnimationName otherwise only stores the name.
    if (!animationName.empty() && loaded) SetAnimationName(animationName);
    animationState->Apply(renderer->skeleton());
    renderer->UpdateWorldTransform();
    return loaded;
}

Skeleton& SkeletonAnimation::skeleton() { return renderer->skeleton(); }

void SkeletonAnimation::SetAnimationName(const std::string& name)
{
    animationName = name;
    // An empty name is stored but leaves track 0 playing.
    if (animationState && !name.empty()) animationState->SetAnimation(0, name, loop);
}

void SkeletonAnimation::Awake()
{
    if (!skeletonDataName.empty() || GetComponent<SkeletonRenderer>()) Initialize();
}

void SkeletonAnimation::Update()
{
    if (!animationState) return;
    // This factor multiplies with the state's own timeScale: 0.5 in both gives quarter speed.
    animationState->Update(Time::deltaTime * timeScale);
    animationState->Apply(renderer->skeleton());
}

void SkeletonAnimation::ReadProperties(PropertyReader& reader)
{
    reader.Read("skeletonDataName", skeletonDataName);
    reader.Read("initialSkinName", initialSkinName);
    reader.Read("animationName", animationName);
    reader.Read("loop", loop);
    reader.Read("timeScale", timeScale);
}

} // namespace dh
