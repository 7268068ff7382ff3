#pragma once
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace dh {

class RectTransform;
class UIImage;

// The garage visit after the first run: three hints, one after another, each a bounce of
// what the player should press next (the Fuel card, the buy button, Play). A step first
// stops the bounces of the steps before it. Meanwhile the garage lies dark but for a
// spotlight on what the steps point at, and only that takes touches.
class TutorialManager : public Component {
public:
    // The most recently created manager (a freshly loaded menu replaces the old one).
    static TutorialManager* I;
    static constexpr Vector2 bounce{0.0f, 10.0f};
    static constexpr float bounceSeconds = 1.0f;
    static constexpr float playButtonDrop = 5.0f;
    static constexpr float darkAlpha = 0.65f;
    static constexpr float spotlightMargin = 24.0f;

    // An inverse mask over the lit thing, holding the dark layer as its child.
    RectTransform* spotlight = nullptr;
    UIImage* dark = nullptr;

    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    void Step_StartJumpingUpgradeCard();
    void Step_StartJumpingUpgradeBuyButton();
    void Step_StartJumpingPlayButton();

    bool IsBouncing(const RectTransform* target) const;
    const RectTransform* Lit() const { return lit; }

private:
    struct Bounce {
        RectTransform* target;
        Vector2 rest;
    };

    void StopBounces();
    void StartBounce(RectTransform* target);
    void Light(RectTransform* target);
    void FollowLit();

    std::vector<Bounce> bounces;
    RectTransform* lit = nullptr;
};

} // namespace dh
