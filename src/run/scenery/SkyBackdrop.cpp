/*
 * Stretches the sky sprite to slightly more than the camera's view, whatever its zoom or aspect.
 */
#include "run/scenery/SkyBackdrop.h"

#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"

namespace dh {

DH_REGISTER_COMPONENT(SkyBackdrop);

void SkyBackdrop::Fit()
{
    const SpriteRenderer* renderer = GetComponent<SpriteRenderer>();
    if (!view || !renderer) return;
    const Vector2 natural = renderer->sprite().worldSize();
    if (natural.x <= 0.0f || natural.y <= 0.0f) return;
    // orthographicSize is half the view's height: at 5 and aspect 2 the sky becomes 20.4 by 10.2.
    const float height = 2.0f * view->orthographicSize * margin;
    const float width = height * view->aspect();
    transform().localScale = {width / natural.x, height / natural.y, 1.0f};
}

} // namespace dh
