#pragma once
#include "platform/scene/Component.h"

namespace dh {

class Text;

// Shows another counter's text at its place, so the counter stays visible above a dimming
// layer drawn over the original.
class CoinTextImposter : public Component {
public:
    Transform* target = nullptr;
    Text* targetText = nullptr;

    void Awake() override;
    void OnEnable() override { Follow(); }
    void LateUpdate() override { Follow(); }
    void ReadProperties(PropertyReader& reader) override;

private:
    void Follow();
    Text* text = nullptr;
};

} // namespace dh
