#pragma once
#include <vector>

#include "platform/math/Rect.h"
#include "platform/scene/SceneService.h"

namespace dh {

class Renderer;

// The enabled renderers of one scene. After LateUpdate it compares each one's bounds with
// the main camera's view and tells the renderer's object when that changed, in every build.
class RenderService : public SceneService {
public:
    explicit RenderService(Scene& owner) : SceneService(owner) {}
    ~RenderService() override;

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    const std::vector<Renderer*>& Renderers() const { return renderers; }

    void AfterLateUpdate() override;

private:
    void AdoptMovedRenderers();
    static void Notify(Renderer& renderer, bool nowVisible);

    std::vector<Renderer*> renderers;
    std::vector<Renderer*> snapshot;  // kept between frames for its capacity
};

} // namespace dh
