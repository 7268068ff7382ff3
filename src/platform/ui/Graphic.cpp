/*
 * Makes a drawable element's rectangle on first use and tests points against it, after taking them
 * from canvas space into the rectangle's own space.
 */
#include "platform/ui/Graphic.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PropertyReader.h"
#include "platform/ui/UIImage.h"

namespace dh {

// Scene files may name the picture by its usual name as well.
DH_REGISTER_COMPONENT_AS(UIImage, "Image");

RectTransform& Graphic::rectTransform() const
{
    // Creating it on demand lets callers hold a reference without a null check, even before Awake.
    if (RectTransform* rt = gameObject().rectTransform()) return *rt;
    return gameObject().MakeRectTransform();
}

void Graphic::Awake() { rectTransform(); }

bool Graphic::Contains(Vector2 canvasPoint) const
{
    const RectTransform& rt = rectTransform();
    return rt.rect().Contains(rt.InverseTransformPoint(canvasPoint));
}

void Graphic::ReadProperties(PropertyReader& reader)
{
    reader.Read("color", color);
    reader.Read("raycastTarget", raycastTarget);
}

} // namespace dh
