/*
 * Starts one endless back-and-forth move per arrow when enabled and kills the moves when disabled.
 */
#include "presentation/TutorialArrowAnimation.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "platform/tween/WTween.h"

namespace dh {

DH_REGISTER_COMPONENT(TutorialArrowAnimation);

void TutorialArrowAnimation::OnEnable()
{
    // The first arrow moves by minus distance and the second by plus: by default 20 to the left
    // and 20 to the right.
    const float sides[2] = {-1.0f, 1.0f};
    for (int i = 0; i < 2; ++i) {
        if (!arrows[i]) continue;
        // speed is passed as the tween's duration, so a larger value makes the arrows slower.
        WTween::Move(*arrows[i], arrows[i]->position() + distance * sides[i], speed).SetLoops(-1, LoopType::Yoyo);
    }
}

void TutorialArrowAnimation::OnDisable()
{
    for (Transform* arrow : arrows) {
        if (arrow) WTween::Kill(*arrow);
    }
}

void TutorialArrowAnimation::ReadProperties(PropertyReader& reader)
{
    reader.Ref("arrow0", arrows[0]);
    reader.Ref("arrow1", arrows[1]);
    reader.Read("distance", distance);
    reader.Read("speed", speed);
}

} // namespace dh
