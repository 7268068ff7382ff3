/*
 * Keeps every frame time for run-wide figures and also groups them into stretches of consecutive
 * frames in one scene, so returning to a scene opens a new stretch.
 */
#include "platform/app/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace dh {

void FrameStats::Add(double milliseconds, std::string_view scene)
{
    samples.push_back(milliseconds);
    if (stretches.empty() || stretches.back().scene != scene) {
        // The first frame counts in totalMs but not in maxAfterFirstMs, which stays 0 for a
        // one-frame stretch.
        stretches.push_back({std::string(scene), 1, milliseconds, 0.0, milliseconds});
        return;
    }
    SceneStretch& stretch = stretches.back();
    ++stretch.frames;
    stretch.totalMs += milliseconds;
    stretch.maxAfterFirstMs = std::max(stretch.maxAfterFirstMs, milliseconds);
}

double FrameStats::Mean() const
{
    if (samples.empty()) return 0.0;
    return std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
}

double FrameStats::Percentile99() const
{
    if (samples.empty()) return 0.0;
    std::vector<double> sorted = samples;
    // Nearest rank: the smallest sample that at least 99% of the samples do not exceed.
    const auto rank = static_cast<size_t>(std::ceil(0.99 * static_cast<double>(sorted.size())));
    // 150 samples give rank 149, so index 148; the empty check above keeps the rank at least 1.
    const auto nth = sorted.begin() + static_cast<std::ptrdiff_t>(rank - 1);
    std::nth_element(sorted.begin(), nth, sorted.end());
    return *nth;
}

double FrameStats::Max() const { return samples.empty() ? 0.0 : *std::max_element(samples.begin(), samples.end()); }

} // namespace dh
