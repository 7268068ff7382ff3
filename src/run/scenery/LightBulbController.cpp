#include "run/scenery/LightBulbController.h"

#include <vector>

#include "platform/render/LineRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "run/scenery/LightBulb.h"

namespace dh {

void LightBulbController::ReadProperties(PropertyReader& reader)
{
    reader.RefList("lightBulbs", lightBulbs);
    reader.Read("christmasEnabled", christmasEnabled);
}

void LightBulbController::Awake()
{
    std::vector<Vector2> wire;
    for (const LightBulb* bulb : lightBulbs) {
        if (!bulb) continue;
        const Vector2 hook = transform().InverseTransformPoint(bulb->transform().TransformPoint({0.0f, 0.2f}));
        wire.push_back(hook);
    }
    if (wire.size() < 2) return;
    LineRenderer& line = gameObject().AddComponent<LineRenderer>();
    line.useWorldSpace = false;
    line.SetPositions(std::move(wire));
    line.width = 0.05f;
    line.color = Color::FromHex(0x2A2A2A);
    line.sortingOrder = 4;   // behind the bulbs
}

DH_REGISTER_COMPONENT(LightBulbController);

} // namespace dh
