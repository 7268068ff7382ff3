/*
 * Integrates a row of damped springs, each coupled to its neighbours. Push changes only a
 * velocity, and the next Step turns it into height. Step divides its time into substeps short
 * enough for the wave speed and column spacing.
 */
#include "platform/water/WaterColumns.h"

#include <algorithm>
#include <cmath>

namespace dh {

// Two columns and a positive spacing are the minimum, which keeps the divisions by spacing finite.
// The other arrays take their size from heights, so heights must stay declared before them.
WaterColumns::WaterColumns(int count, float spacing)
    : columnSpacing(std::max(spacing, 1e-3f)),
      heights(static_cast<size_t>(std::max(count, 2))),
      velocities(heights.size()),
      accelerations(heights.size())
{
}

float WaterColumns::Agitation() const
{
    float most = 0.0f;
    for (size_t i = 0; i < heights.size(); ++i) most = std::max({most, std::fabs(heights[i]), std::fabs(velocities[i])});
    return most;
}

void WaterColumns::Push(int column, float velocityChange)
{
    if (column < 0 || column >= Count()) return;
    velocities[static_cast<size_t>(column)] += velocityChange;
}

void WaterColumns::Step(float dt)
{
    if (dt <= 0.0f) return;
    // Explicit integration of the wave term is stable only below one column per substep.
    float courant = waveSpeed * dt / columnSpacing;
    // At speed 3, dt 0.02 and spacing 0.1 the ratio is 0.6 and one substep does; at spacing 0.05
    // it is 1.2 and takes two.
    int substeps = std::clamp(static_cast<int>(std::ceil(courant / 0.7f)), 1, 16);
    for (int i = 0; i < substeps; ++i) Substep(dt / static_cast<float>(substeps));
}

void WaterColumns::Substep(float dt)
{
    const size_t n = heights.size();
    const float coupling = waveSpeed * waveSpeed / (columnSpacing * columnSpacing);
    for (size_t i = 0; i < n; ++i) {
        // The ends reflect: a wave meeting the pool's wall comes back.
        float left = heights[i == 0 ? 0 : i - 1];
        float right = heights[i + 1 == n ? i : i + 1];
        // Computed for the whole row before any height moves; updating in place would let the left
        // neighbour act with its new height and the right with its old.
        accelerations[i] = coupling * (left + right - 2.0f * heights[i]) - tension * heights[i] - damping * velocities[i];
    }
    for (size_t i = 0; i < n; ++i) {
        velocities[i] += accelerations[i] * dt;
        // Uses the velocity just updated, which keeps the springs steadier than the old one would.
        heights[i] += velocities[i] * dt;
    }
}

void WaterColumns::Flatten()
{
    // Accelerations need no reset, since each substep overwrites them before use.
    std::fill(heights.begin(), heights.end(), 0.0f);
    std::fill(velocities.begin(), velocities.end(), 0.0f);
}

} // namespace dh
