#pragma once
#include "platform/scene/Component.h"

namespace dh {

// The car's weapon. The set-up gives it its bullets; shooting arrives with the weapon work.
class Gun : public Component {
public:
    int bullets = 0;
};

} // namespace dh
