#pragma once

namespace dh {

class Scene;

// A scene that shows the first art set: sky, parallax hills, terrain, the pickup, props,
// particles, a rope and a line of rich text in three scripts.
void BuildRenderDemo(Scene& scene);

} // namespace dh
