#include "run/LevelPlaceholder.h"

#include "platform/render/Renderer.h"

namespace dh {

void LevelPlaceholder::Awake() { Look().Show(gameObject(), Vector2::Zero(), Renderer::Default, 5); }

} // namespace dh
