#pragma once
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace dh::test {

// Writes down the camera's visibility reports to its object, in order.
class VisibilityLog : public Component {
public:
    std::vector<std::string> events;
    void OnBecameVisible() override { events.push_back("visible"); }
    void OnBecameInvisible() override { events.push_back("invisible"); }
};

} // namespace dh::test
