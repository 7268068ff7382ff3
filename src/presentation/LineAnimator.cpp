/*
 * Creates lines as child objects, either whole or growing one segment after another. For an
 * animated line every segment gets its own object at once, collapsed on its start, and a sequence
 * of tweens then stretches them in order. Creation and clearing work under the same parent,
 * falling back to this object when none is set.
 */
#include "presentation/LineAnimator.h"

#include "platform/log/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PropertyReader.h"
#include "platform/tween/WTween.h"
#include "platform/ui/UIPolyline.h"

namespace dh {

DH_REGISTER_COMPONENT(LineAnimator);

UIPolyline* LineAnimator::NewLine(std::vector<Vector2> points)
{
    GameObject* under = parent ? parent : &gameObject();
    GameObject& line = lineTemplate ? GameObject::Instantiate(*lineTemplate, under) : GameObject::Create("Line", under);
    // A copy of an inactive template would otherwise stay hidden.
    line.SetActive(true);
    auto* polyline = line.GetComponent<UIPolyline>();
    if (!polyline) polyline = &line.AddComponent<UIPolyline>();
    polyline->points = std::move(points);
    return polyline;
}

UIPolyline* LineAnimator::SetLine(const std::vector<Vector2>& points) { return NewLine(points); }

void LineAnimator::AnimateLineSegment(const std::vector<Vector2>& points, float delay, std::function<void()> onComplete)
{
    // No segment to draw, so completion is reported at once, before this call returns.
    if (points.size() < 2) {
        if (onComplete) onComplete();
        return;
    }
    Sequence sequence = WTween::MakeSequence();
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        // Both points coincide, so the line stays invisible until its turn, when the tween moves
        // the second point.
        UIPolyline* line = NewLine({points[i], points[i]});
        const Vector2 end = points[i + 1];
        sequence.Append(WTween::To([line] { return line->points[1]; }, [line](Vector2 p) { line->points[1] = p; }, end,
                                   SegmentDuration)
                            .SetEase(Ease::Linear)
                            .SetTarget(*line));
    }
    // The delay is shared over the points: 1 second with 4 points waits 0.25 before the first
    // segment.
    sequence.SetDelay(delay / static_cast<float>(points.size())).SetTarget(gameObject());
    if (onComplete) sequence.OnComplete(std::move(onComplete));
}

void LineAnimator::ClearLines()
{
    GameObject* under = parent ? parent : &gameObject();
    for (const auto& child : under->children()) {
        // The template may sit under the same parent, and NewLine still needs it for later lines.
        if (child.get() != lineTemplate) GameObject::Destroy(child.get());
    }
}

void LineAnimator::ReadProperties(PropertyReader& reader)
{
    reader.Ref("lineTemplate", lineTemplate);
    reader.Ref("parent", parent);
}

} // namespace dh
