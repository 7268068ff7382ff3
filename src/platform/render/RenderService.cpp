#include "platform/render/RenderService.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"

namespace dh {

RenderService::~RenderService()
{
    // What is left moved to another scene (kept across loads) and lives on there.
    const std::vector<Renderer*> left = renderers;
    for (Renderer* renderer : left) {
        renderer->service = nullptr;
        Scene& now = renderer->gameObject().scene();
        if (&now != &scene) now.Service<RenderService>().Add(*renderer);
    }
}

void RenderService::Add(Renderer& renderer)
{
    if (renderer.service == this) return;
    if (renderer.service) renderer.service->Remove(renderer);
    renderer.service = this;
    renderers.push_back(&renderer);
}

void RenderService::Remove(Renderer& renderer)
{
    renderers.erase(std::remove(renderers.begin(), renderers.end(), &renderer), renderers.end());
    if (renderer.service == this) renderer.service = nullptr;
}

// Objects kept across scene changes move to another scene while enabled.
void RenderService::AdoptMovedRenderers()
{
    std::vector<Renderer*> moved;
    for (Renderer* renderer : renderers) {
        if (&renderer->gameObject().scene() != &scene) moved.push_back(renderer);
    }
    for (Renderer* renderer : moved) renderer->gameObject().scene().Service<RenderService>().Add(*renderer);
}

void RenderService::AfterLateUpdate()
{
    AdoptMovedRenderers();
    const Camera* camera = Camera::main();
    const Rect view = camera ? camera->ViewBounds() : Rect{};
    // A hook may enable or disable renderers; work on a snapshot and skip those gone.
    snapshot = renderers;
    for (Renderer* renderer : snapshot) {
        if (renderer->service != this) continue;
        const bool inView = camera && renderer->bounds().Overlaps(view);
        if (inView != renderer->visible) Notify(*renderer, inView);
    }
}

void RenderService::Notify(Renderer& renderer, bool nowVisible)
{
    renderer.visible = nowVisible;
    // By index and without a copy, so a visibility change allocates nothing; a component a
    // hook adds on the way is not told, one it switches off is skipped.
    const auto& components = renderer.gameObject().Components();
    const size_t count = components.size();
    for (size_t i = 0; i < count && i < components.size(); ++i) {
        Component& receiver = *components[i];
        if (!receiver.isActiveAndEnabled() || receiver.IsDestroyed()) continue;
        if (nowVisible) {
            receiver.OnBecameVisible();
        } else {
            receiver.OnBecameInvisible();
        }
    }
}

} // namespace dh
