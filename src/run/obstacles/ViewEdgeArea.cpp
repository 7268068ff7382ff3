/*
 * Holds a trigger area just outside the left or right edge of the main camera's view, following
 * the camera's height too.
 */
#include "run/obstacles/ViewEdgeArea.h"

#include "platform/render/Camera.h"
#include "platform/scene/PropertyReader.h"
#include "run/AuthoredValues.h"
#include "run/TriggerArea.h"

namespace dh {

void ViewEdgeArea::ReadProperties(PropertyReader& reader)
{
    AuthoredValues::ReadSize(reader, "size", size);
    AuthoredValues::ReadNonNegative(reader, "margin", margin);
}

void ViewEdgeArea::Awake()
{
    gameObject().layer = layer;
    TriggerArea::Add(gameObject(), size, {}, true);
}

void ViewEdgeArea::FixedUpdate()
{
    const Camera* camera = Camera::main();
    if (!camera) return;
    const Rect view = camera->ViewBounds();
    // The position is the area's centre, so half the width is added: margin 2 and width 2 put the
    // centre 3 outside and the near side 2.
    const float outside = margin + size.x / 2.0f;
    const float x = right ? view.xMax() + outside : view.x - outside;
    transform().SetPosition({x, camera->transform().position().y, 0.0f});
}

} // namespace dh
