#pragma once
#include "platform/render/RenderBackend.h"

namespace dh {

// Draws nothing but counts what it was given: headless runs and tests.
class NullBackend : public RenderBackend {
public:
    NullBackend(int width, int height) : targetWidth(width), targetHeight(height) {}

    int width() const override { return targetWidth; }
    int height() const override { return targetHeight; }
    void Draw(const DrawList& list, Color background) override;

private:
    int targetWidth;
    int targetHeight;
};

} // namespace dh
