#pragma once
#include <string>

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace dh {

class Image;

// A region of an atlas page. Pixel rectangle with a top-left origin, as the page stores it.
struct Sprite {
    std::string name;
    const Image* image = nullptr;
    Rect pixelRect;
    float pixelsPerUnit = 100.0f;
    bool placeholder = false;

    // Size in world units at scale 1.
    Vector2 worldSize() const { return {pixelRect.width / pixelsPerUnit, pixelRect.height / pixelsPerUnit}; }
};

} // namespace dh
