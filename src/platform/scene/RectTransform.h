#pragma once
#include "platform/math/Rect.h"
#include "platform/scene/Transform.h"

namespace dh {

// The transform of an interface object: placed by anchors inside its parent's rectangle.
// Rotation and scale are the Transform's localRotation and localScale; localPosition.z
// still orders depth. Layout (canvas scaling, layout groups) belongs to the interface
// toolkit; this keeps the data and the one computation every user needs, its own rect.
class RectTransform : public Transform {
public:
    explicit RectTransform(GameObject& owner) : Transform(owner) { placedByAnchors = true; }

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100.0f, 100.0f};

    // This object's rectangle in its own space, the pivot at the origin.
    Rect rect() const;
    // The parent's rectangle (empty for a root or a parent without a RectTransform).
    Rect ParentRect() const;
    // Where the anchors put the pivot, in the parent's space, before anchoredPosition.
    Vector2 AnchorReference() const;

protected:
    Vector3 LocalPlacement() const override;
    void SetLocalPlacement(Vector3 local) override;
};

} // namespace dh
