#pragma once
#include "platform/math/Color.h"

namespace dh {

class DrawList;

// Where a frame's draw list goes: a window, a software surface or nowhere.
class RenderBackend {
public:
    struct Stats {
        int drawCalls = 0;
        int textureSwitches = 0;
        int triangles = 0;
    };

    RenderBackend() = default;
    virtual ~RenderBackend() = default;
    RenderBackend(const RenderBackend&) = delete;
    RenderBackend& operator=(const RenderBackend&) = delete;

    // Size of the target in pixels (a window's may change between frames).
    virtual int width() const = 0;
    virtual int height() const = 0;
    // Clears to the background, draws the list and shows the result.
    virtual void Draw(const DrawList& list, Color background) = 0;
    const Stats& LastFrame() const { return stats; }

protected:
    Stats stats;
};

} // namespace dh
