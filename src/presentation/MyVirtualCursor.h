#pragma once
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace dh {

// Asks the interface what lies under a screen point, for forwarding touches by hand.
class MyVirtualCursor : public Component {
public:
    void Awake() override;
    // Interface elements taking touches at the point, topmost first.
    std::vector<GameObject*> Klik(Vector2 position) const;
    GameObject* eventSystemObject() const { return eventSystem; }

private:
    GameObject* eventSystem = nullptr;
};

} // namespace dh
