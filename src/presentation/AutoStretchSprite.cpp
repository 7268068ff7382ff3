/*
 * Divides the camera's visible size by the sprite's own size and writes the result as local scale.
 * It runs once at Start, so Resize must be called again after the screen, camera or sprite
 * changes.
 */
#include "presentation/AutoStretchSprite.h"

#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"

namespace dh {

DH_REGISTER_COMPONENT(AutoStretchSprite);

void AutoStretchSprite::Resize()
{
    const SpriteRenderer* renderer = GetComponent<SpriteRenderer>();
    const Camera* camera = Camera::main();
    if (!renderer || !camera || Screen::height <= 0) return;
    const Vector2 spriteSize = renderer->sprite().worldSize();
    if (spriteSize.x <= 0.0f || spriteSize.y <= 0.0f) return;
    const float viewHeight = 2.0f * camera->orthographicSize;
    // orthographicSize is half the view's height: size 5 on a 1080 by 1920 screen gives a height
    // of 10 and a width of 5.625.
    const float viewWidth = viewHeight / static_cast<float>(Screen::height) * static_cast<float>(Screen::width);
    Vector3& scale = transform().localScale;
    // Taken before either axis is overwritten. A scale of {2, 1} gives 2, so a new x of 6 leads to
    // y = 3.
    const float ratio = scale.y != 0.0f ? scale.x / scale.y : 1.0f;
    if (fillMode == Both) {
        scale.x = viewWidth / spriteSize.x;
        scale.y = viewHeight / spriteSize.y;
    } else if (fillMode == Width) {
        scale.x = viewWidth / spriteSize.x;
        // A zero x scale gives a zero ratio, which cannot be divided by.
        if (preserveAspect && ratio != 0.0f) scale.y = scale.x / ratio;
    } else if (fillMode == Height) {
        scale.y = viewHeight / spriteSize.y;
        if (preserveAspect) scale.x = scale.y * ratio;
    }
}

void AutoStretchSprite::ReadProperties(PropertyReader& reader)
{
    reader.Read("fillMode", fillMode);
    reader.Read("preserveAspect", preserveAspect);
}

} // namespace dh
