/*
 * Writes event records to the log, formats values as text and converts a UI element's place into
 * another parent's anchored coordinates. The conversion takes both transforms to screen pixels,
 * scales those to canvas units and measures from the element's anchor inside the new parent.
 */
#include "core/Utilities.h"

#include <charconv>

#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

namespace dh {

void Utilities::PrintEventData(std::string_view eventName, const EventData& eventData)
{
    Log::Info(rule);
    Log::Info(std::string(eventName) + ":");
    for (const auto& [key, value] : eventData) Log::Info(key + " - " + value);
    Log::Info(rule);
}

std::string Utilities::ToText(float value)
{
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars adds no terminating zero, so the string is cut at end.
    return error == std::errc() ? std::string(buffer, end) : std::string("NaN");
}

Vector2 Utilities::GetAnchoredPositionInNewTransform(const RectTransform& rt, const RectTransform& newParent, const Canvas& canvas,
                                                     const Camera* uiCam)
{
    const auto screenPoint = [uiCam](const RectTransform& t) -> Vector2 {
        return uiCam ? Vector2(uiCam->WorldToScreenPoint(t.position())) : Vector2(t.position());
    };
    const Vector2 p = screenPoint(rt), q = screenPoint(newParent);
    const RectTransform* canvasRect = canvas.gameObject().rectTransform();
    const Rect canvasArea = canvasRect ? canvasRect->rect() : Rect{};
    const float pw = static_cast<float>(uiCam ? uiCam->pixelWidth() : Screen::width);
    const float ph = static_cast<float>(uiCam ? uiCam->pixelHeight() : Screen::height);
    // The scaling below divides by these sizes, so an empty screen or camera gives a default
    // result.
    if (pw <= 0.0f || ph <= 0.0f) return {};
    const float w = canvasArea.width, h = canvasArea.height;
    const Rect parentArea = newParent.rect();
    // The anchor lies width * (anchorMax.x - pivot.x) from the parent's pivot: width 200, anchor 1
    // and pivot 0.5 put it 100 to the right.
    const float x = p.x * w / pw - (q.x * w / pw + parentArea.width * rt.anchorMax.x - parentArea.width * newParent.pivot.x);
    const float y = p.y * h / ph - (q.y * h / ph + parentArea.height * rt.anchorMax.y - parentArea.height * newParent.pivot.y);
    return {x, y};
}

} // namespace dh
