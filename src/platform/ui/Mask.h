#pragma once
#include "platform/math/Rect.h"
#include "platform/scene/Component.h"

namespace dh {

// Clips the drawing and the touches of its children to its rect (scroll views, panels).
// An inverse mask draws nothing of its own: it hides what the children would draw inside
// it, so a dark layer with an inverse-masked hole leaves a spotlight.
class Mask : public Component {
public:
    bool inverse = false;

    // The rect in canvas-world space (axis-aligned bounds when rotated).
    Rect WorldRect() const;

    void ReadProperties(PropertyReader& reader) override;
};

} // namespace dh
