#pragma once
#include <functional>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace dh {

class UIPolyline;

// Draws paths as interface lines copied from a template under a parent (the map's road).
class LineAnimator : public Component {
public:
    GameObject* lineTemplate = nullptr;  // holds a UIPolyline
    GameObject* parent = nullptr;
    static constexpr float SegmentDuration = 0.5f;

    // One line through every point.
    UIPolyline* SetLine(const std::vector<Vector2>& points);
    // One two-point line per pair, each growing to its end in turn, the whole run delayed
    // by delay / point count.
    void AnimateLineSegment(const std::vector<Vector2>& points, float delay, std::function<void()> onComplete = {});
    void ClearLines();
    void ReadProperties(PropertyReader& reader) override;

private:
    UIPolyline* NewLine(std::vector<Vector2> points);
};

} // namespace dh
