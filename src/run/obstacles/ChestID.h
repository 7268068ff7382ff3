#pragma once
#include "platform/scene/Component.h"

namespace dh {

// On a chest marker: the chest's number within its section, 0 to the section's count − 1.
class ChestID : public Component {
public:
    void ReadProperties(PropertyReader& reader) override;

    int chestID = 1;
};

} // namespace dh
