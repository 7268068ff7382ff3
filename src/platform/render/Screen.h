#pragma once

namespace dh {

// The size in pixels of what the main camera draws into: the window's drawable size, or the
// headless frame (1920 x 1080, the reference resolution).
class Screen {
public:
    static int width;
    static int height;
    static float aspect() { return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f; }
};

} // namespace dh
