/*
 * Starts an endless back-and-forth tween and keeps its id, the only handle StopMoving has to end
 * it.
 */
#include "presentation/LevitateOnY.h"

#include "platform/random/Random.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "platform/tween/WTween.h"

namespace dh {

DH_REGISTER_COMPONENT(LevitateOnY);

void LevitateOnY::StartMoving()
{
    tweenId = Random::Range(10000, 50000);
    // The end point is fixed from the height at this call: starting at y = 2 with 0.3, it moves
    // between 2 and 2.3.
    WTween::MoveY(transform(), transform().position().y + movingDistanceY, movingSpeed)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo)
        .SetId(tweenId);
}

void LevitateOnY::StopMoving() { WTween::Kill(tweenId); }

void LevitateOnY::ReadProperties(PropertyReader& reader)
{
    reader.Read("movingDistanceY", movingDistanceY);
    reader.Read("movingSpeed", movingSpeed);
}

} // namespace dh
