#pragma once
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace dh {

// How a level object whose behaviour comes later shows itself meanwhile: a tinted
// picture of the given size, centred on the object.
struct PlaceholderLook {
    std::string sprite;
    Vector2 size{1.0f, 1.0f};
    Color color = Color::White();
};

// Base of the level objects that keep their authored fields now and get their
// behaviour from a later subsystem; each one is drawn so a screenshot shows it.
class LevelPlaceholder : public Component {
public:
    virtual PlaceholderLook Look() const = 0;
};

} // namespace dh
