/*
 * Adds up frame time and, once the current duration is exceeded, switches which sprite object is
 * active.
 */
#include "presentation/SpriteAnimation.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PropertyReader.h"
#include "platform/time/Time.h"

namespace dh {

DH_REGISTER_COMPONENT(SpriteAnimation);

void SpriteAnimation::Update()
{
    if (sprites.empty() || durations.empty()) return;
    timer += Time::deltaTime;
    // Durations wrap on their own count: with 4 sprites and 2 durations, index 3 uses
    // durations[1].
    const float frameDuration = durations[static_cast<size_t>(index) % durations.size()];
    // Until the first switch the objects keep whatever active state they came with.
    if (timer <= frameDuration) return;
    for (size_t i = 0; i < sprites.size(); ++i) {
        if (sprites[i]) sprites[i]->SetActive(static_cast<int>(i) == index);
    }
    // Time past the duration is dropped, not carried into the next frame.
    timer = 0.0f;
    index = (index + 1) % static_cast<int>(sprites.size());
}

void SpriteAnimation::ReadProperties(PropertyReader& reader)
{
    reader.RefList("sprites", sprites);
    reader.Read("durations", durations);
}

} // namespace dh
