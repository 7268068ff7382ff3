#pragma once
#include "platform/tween/Ease.h"
#include "presentation/TweenedBehaviour.h"

namespace dh {

class RectTransform;

// A highlight strip sweeping over its parent in real time: from posStart to posEnd when
// both are set, else from just left of the parent to goBeyond past its right edge.
class Shine : public TweenedBehaviour {
public:
    RectTransform* posStart = nullptr;
    RectTransform* posEnd = nullptr;
    float goBeyond = 0.0f;
    Ease ease = Ease::Linear;

    void Awake() override;
    void ReadProperties(PropertyReader& reader) override;

protected:
    Routine Animation(bool loopIt) override;
    void StopTweens() override;

private:
    RectTransform& Own() const;
    void Sweep();
};

} // namespace dh
