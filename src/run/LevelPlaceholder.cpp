/*
 * Shows the subclass's look on waking; an overriding Awake must call this one.
 */
#include "run/LevelPlaceholder.h"

#include "platform/render/Renderer.h"

namespace dh {

void LevelPlaceholder::Awake() { Look().Show(gameObject(), Renderer::Default, 5); }

} // namespace dh
