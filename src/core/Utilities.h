#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/math/Vector2.h"

namespace dh {

class Camera;
class Canvas;
class RectTransform;

class Utilities {
public:
    // Entries of an event record, in the order they are written.
    using EventData = std::vector<std::pair<std::string, std::string>>;

    // A framed record in the log: a rule, "name:", one "key - value" line per entry, a rule.
    static void PrintEventData(std::string_view eventName, const EventData& eventData);

    // Shortest text that reads back as the same float ("251.3", "250").
    static std::string ToText(float value);
    static std::string ToText(bool value) { return value ? "True" : "False"; }
    static std::string ToText(int value) { return std::to_string(value); }

    // Where element rt sits, as an anchored position inside newParent, through the screen
    // (uiCam null: an overlay canvas, whose space is the screen's pixels).
    static Vector2 GetAnchoredPositionInNewTransform(const RectTransform& rt, const RectTransform& newParent, const Canvas& canvas,
                                                     const Camera* uiCam);
    static constexpr std::string_view rule = "-----------------------------";
};

} // namespace dh
