#pragma once
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace dh {

class GameObject;

// How a level object shows itself: a tinted picture stretched to `size` and centred at
// `offset` (local), drawn by a child object so the owner's own transform stays as authored.
struct LevelLook {
    std::string sprite;
    Vector2 size{1.0f, 1.0f};
    Color color = Color::White();
    Vector2 offset;

    // Adds the child "Look" with a sprite renderer on the given sorting layer and order.
    GameObject& Show(GameObject& owner, int sortingLayer, int sortingOrder, bool flipX = false) const;
};

} // namespace dh
