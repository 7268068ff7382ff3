/*
 * Records each draw list's batches, texture switches and triangles in the shared stats; the
 * background is ignored.
 */
#include "platform/render/NullBackend.h"

#include "platform/render/DrawList.h"

namespace dh {

void NullBackend::Draw(const DrawList& list, Color)
{
    stats.drawCalls = static_cast<int>(list.Batches().size());
    stats.textureSwitches = list.TextureSwitches();
    stats.triangles = static_cast<int>(list.Indices().size() / 3);
}

} // namespace dh
