/*
 * Builds the drawn child for a look. The sprite has to be set on the renderer before scaling,
 * because the scale comes from the sprite's own world size.
 */
#include "run/LevelLook.h"

#include <cmath>

#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

namespace dh {

GameObject& LevelLook::Show(GameObject& owner, int sortingLayer, int sortingOrder, bool flipX) const
{
    GameObject& look = GameObject::Create("Look", &owner);
    look.transform().localPosition = {offset.x, offset.y, 0.0f};
    SpriteRenderer& renderer = look.AddComponent<SpriteRenderer>();
    renderer.SetSprite(sprite);
    renderer.color = color;
    renderer.flipX = flipX;
    renderer.sortingLayer = sortingLayer;
    renderer.sortingOrder = sortingOrder;
    // Stretch the picture to the authored size, whatever its own pixel size.
    const Vector2 natural = renderer.sprite().worldSize();
    // A sprite without extent is left unscaled, which avoids a division by zero. A 4 by 2 picture
    // with size {2, 1.2} gets the scale {0.5, 0.6}.
    if (natural.x > 0.0f && natural.y > 0.0f) look.transform().localScale = {size.x / natural.x, size.y / natural.y, 1.0f};
    return look;
}

} // namespace dh
