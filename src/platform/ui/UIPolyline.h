#pragma once
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/ui/Graphic.h"

namespace dh {

// A line through points in the element's local space, thickness wide. resolution splits
// each segment into that many pieces (a line growing to its end stays smooth); joints are
// filled with small squares so bends do not crack.
class UIPolyline : public Graphic {
public:
    std::vector<Vector2> points;
    float thickness = 8.0f;
    int resolution = 1;

    void Draw(UIPainter& painter) override;
    void ReadProperties(PropertyReader& reader) override;
};

} // namespace dh
