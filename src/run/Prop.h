#pragma once
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace dh {

// A piece of scenery: a picture of the given size standing on its object's position
// (its bottom centre), drawn behind or in front of the road by `sortingOrder`.
class Prop : public Component {
public:
    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;

    std::string sprite;
    Vector2 size{1.0f, 1.0f};
    Color color = Color::White();
    int sortingOrder = -1;
    bool flipX = false;
};

} // namespace dh
