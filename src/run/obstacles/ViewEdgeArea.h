#pragma once
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace dh {

// A tall trigger area on its own layer that keeps beside one edge of the main camera's
// view, `margin` metres outside it, moved every physics step.
class ViewEdgeArea : public Component {
public:
    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;
    void FixedUpdate() override;

    Vector2 size{2.0f, 80.0f};
    float margin = 2.0f;

protected:
    ViewEdgeArea(int areaLayer, bool rightEdge) : layer(areaLayer), right(rightEdge) {}

private:
    int layer;
    bool right;
};

} // namespace dh
