#pragma once
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace dh {

class RectTransform;
class UIPainter;

// Anything an interface canvas draws: a colour, whether it takes touches, and its own
// drawing into the canvas pass. Objects without a RectTransform get one when added.
class Graphic : public Component {
public:
    Color color = Color::White();
    // A state colour multiplied in at draw time (buttons' pressed and disabled looks).
    Color tint = Color::White();
    // A raycast target takes touches and hides whatever lies under it from the pointer.
    bool raycastTarget = true;

    RectTransform& rectTransform() const;
    // True when the canvas-world point falls inside this element's rectangle.
    bool Contains(Vector2 canvasPoint) const;

    Color DrawColor() const { return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a}; }

    virtual void Draw(UIPainter& painter) = 0;

    void Awake() override;
    void ReadProperties(PropertyReader& reader) override;
};

} // namespace dh
