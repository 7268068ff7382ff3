#pragma once
#include "platform/render/ParticleSystem.h"

namespace dh {

class UIPainter;

// A particle emitter living on a canvas: drawn by the canvas in sibling order (between the
// elements before and after it) instead of by the world pass. Positions, speeds and sizes
// are in canvas units (pixels at the reference resolution's scale).
class UIParticleEmitter : public ParticleSystem {
public:
    void OnEnable() override;
    void DrawInto(UIPainter& painter) const;
};

} // namespace dh
