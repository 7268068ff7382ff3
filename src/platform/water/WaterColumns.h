#pragma once
#include <cstddef>
#include <vector>

namespace dh {

// A row of water columns joined by springs: each column is pulled back to rest and
// dragged along by its neighbours, so a push travels sideways as waves and dies out.
class WaterColumns {
public:
    float waveSpeed = 3.0f;   // m/s, how fast a ripple runs along the surface
    float tension = 12.0f;    // 1/s², pull of each column back to rest
    float damping = 2.5f;     // 1/s, how fast the motion dies

    WaterColumns(int count, float spacing);

    int Count() const { return static_cast<int>(heights.size()); }
    float Spacing() const { return columnSpacing; }
    float Height(int column) const { return heights[static_cast<size_t>(column)]; }
    float Velocity(int column) const { return velocities[static_cast<size_t>(column)]; }
    // Largest |height| and |velocity|: zero once the surface is still.
    float Agitation() const;

    // Adds a vertical velocity to a column (m/s, negative pushes down).
    void Push(int column, float velocityChange);
    void Step(float dt);
    void Flatten();

private:
    void Substep(float dt);

    float columnSpacing;
    std::vector<float> heights;
    std::vector<float> velocities;
    std::vector<float> accelerations;
};

} // namespace dh
