#pragma once
#include "platform/scene/Component.h"

namespace dh {

// The garage floor: a car landing on it tells the menu.
class GarageCarGround : public Component {
public:
    void OnCollisionEnter2D(const Collision2D& collision) override;
};

} // namespace dh
