#pragma once
#include <array>
#include <cstddef>

#include "platform/math/Vector2.h"

namespace dh {

// Where one rigid part of the car is: world position in metres, angle in degrees.
struct GhostPart {
    Vector2 position;
    float angle = 0.0f;
};

// The car at one moment: its body and each wheel, rear to front.
struct GhostPose {
    static constexpr size_t kMaxWheels = 4;

    GhostPart body;
    std::array<GhostPart, kMaxWheels> wheels{};

    // Straight between a and b for positions, the short way round for angles.
    static GhostPose Lerp(const GhostPose& a, const GhostPose& b, float t, size_t wheelCount);
};

// The box a section's samples are quantised against; a value outside is kept at its edge.
struct GhostBounds {
    Vector2 min;
    Vector2 max;

    bool IsUsable() const;
    // A section from its start to its finish and the ground's lowest and highest points,
    // with room to roll back, to coast and to fly.
    static GhostBounds ForSection(float startX, float finishX, float groundLow, float groundHigh);
};

} // namespace dh
