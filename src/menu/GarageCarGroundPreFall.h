#pragma once
#include "platform/scene/Component.h"

namespace dh {

// The area just above the garage floor: a falling car entering it tells the menu.
class GarageCarGroundPreFall : public Component {
public:
    void OnTriggerEnter2D(Collider2D& other) override;
};

} // namespace dh
