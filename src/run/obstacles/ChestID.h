#pragma once
#include "platform/scene/Component.h"

namespace dh {

// On a chest marker: the chest's number within its section, 0 to the section's count − 1.
// A chest collected in an earlier run takes its marker away when the section loads.
class ChestID : public Component {
public:
    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;

    // The saved "collected" flag of this chest in the current level and section.
    bool ChestDestroyed() const;

    int chestID = 1;
};

} // namespace dh
