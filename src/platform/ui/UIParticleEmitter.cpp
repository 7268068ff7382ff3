#include "platform/ui/UIParticleEmitter.h"

#include "platform/render/DrawList.h"
#include "platform/render/RenderService.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UIPainter.h"

namespace dh {

DH_REGISTER_COMPONENT(UIParticleEmitter);

void UIParticleEmitter::OnEnable()
{
    ParticleSystem::OnEnable();
    // The canvas draws it; the world camera must not.
    if (auto* service = gameObject().scene().FindService<RenderService>()) service->Remove(*this);
}

void UIParticleEmitter::DrawInto(UIPainter& painter) const
{
    // Canvas space is the target's pixels with y up: a view centred on the target at one
    // pixel per unit.
    DrawList local;
    const float w = static_cast<float>(painter.TargetWidth()), h = static_cast<float>(painter.TargetHeight());
    local.Begin({w * 0.5f, h * 0.5f}, 1.0f, 0.0f, painter.TargetWidth(), painter.TargetHeight());
    Draw(local);
    painter.Append(local);
}

} // namespace dh
