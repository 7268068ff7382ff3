#pragma once
#include "platform/scene/Component.h"

namespace dh {

class RectTransform;

// A hop: while active the anchored position punches up by jumpDdistance over duration,
// again and again; on deactivation it lands back on the height it had when created.
class ScaleTweener : public Component {
public:
    float jumpDdistance = 20.0f;
    float duration = 1.0f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void ReadProperties(PropertyReader& reader) override;

protected:
    RectTransform& Own() const;

private:
    float startY = 0.0f;
};

} // namespace dh
