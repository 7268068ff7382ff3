#include "Profile.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "GenRandom.h"

namespace dh::levelgen {

namespace {

double Slope(double degrees) { return std::tan(degrees * std::numbers::pi / 180.0); }

// Cosine-interpolated random values every `spacing` metres.
std::vector<double> SmoothNoise(GenRandom& random, size_t count, double spacing, double amplitude)
{
    const size_t knots = static_cast<size_t>(static_cast<double>(count) / spacing) + 2;
    std::vector<double> values(knots);
    for (double& v : values) v = random.Range(-amplitude, amplitude);
    std::vector<double> out(count);
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / spacing;
        const size_t k = static_cast<size_t>(t);
        const double f = (1.0 - std::cos((t - static_cast<double>(k)) * std::numbers::pi)) / 2.0;
        out[i] = values[k] + (values[k + 1] - values[k]) * f;
    }
    return out;
}

} // namespace

Profile::Profile(double start, double endX)
    : startX(start), heights(static_cast<size_t>(std::ceil(endX - start)) + 1, 0.0)
{
}

int Profile::IndexAt(double x) const
{
    return std::clamp(static_cast<int>(std::lround(x - startX)), 0, static_cast<int>(heights.size()) - 1);
}

double Profile::HeightAt(double x) const
{
    const double t = std::clamp(x - startX, 0.0, static_cast<double>(heights.size() - 1));
    const size_t i = std::min(static_cast<size_t>(t), heights.size() - 2);
    return heights[i] + (heights[i + 1] - heights[i]) * (t - static_cast<double>(i));
}

void Profile::AddHills(GenRandom& random, double height, double length, double roughness)
{
    const auto hills = SmoothNoise(random, heights.size(), length / 2.0, height / 2.0);
    const auto bumps = SmoothNoise(random, heights.size(), 5.0, roughness);
    for (size_t i = 0; i < heights.size(); ++i) heights[i] += hills[i] + bumps[i];
}

void Profile::Flatten(double fromX, double toX)
{
    const int from = IndexAt(fromX);
    const double level = heights[static_cast<size_t>(from)];
    for (int i = from; i <= IndexAt(toX); ++i) heights[static_cast<size_t>(i)] = level;
}

double Profile::CarveDip(double fromX, double toX, double depth, double wallSlopeDegrees)
{
    const int from = IndexAt(fromX);
    const int to = IndexAt(toX);
    const double rim = heights[static_cast<size_t>(from)];
    const double wall = depth / Slope(wallSlopeDegrees);
    for (int i = from; i <= to; ++i) {
        const double x = static_cast<double>(i - from);
        const double fromEnd = static_cast<double>(to - i);
        const double down = std::min({depth, x / wall * depth, fromEnd / wall * depth});
        heights[static_cast<size_t>(i)] = rim - down;
    }
    return rim;
}

void Profile::AddRamp(double fromX, double length, double slopeDegrees)
{
    const int from = IndexAt(fromX);
    const int to = IndexAt(fromX + length);
    const double base = heights[static_cast<size_t>(from)];
    for (int i = from; i <= to; ++i) {
        const double rise = static_cast<double>(i - from) * Slope(slopeDegrees);
        heights[static_cast<size_t>(i)] = std::max(heights[static_cast<size_t>(i)], base + rise);
    }
}

void Profile::AddMound(double fromX, double toX, double height)
{
    const int from = IndexAt(fromX);
    const int to = IndexAt(toX);
    for (int i = from; i <= to; ++i) {
        const double t = static_cast<double>(i - from) / std::max(1, to - from);
        heights[static_cast<size_t>(i)] += height * std::sin(t * std::numbers::pi);
    }
}

void Profile::CapClimbs(double maxDegrees)
{
    const double maxRise = Slope(maxDegrees);
    for (size_t i = 1; i < heights.size(); ++i) heights[i] = std::min(heights[i], heights[i - 1] + maxRise);
}

void Profile::StartAtZero()
{
    const double first = heights.front();
    for (double& h : heights) h -= first;
}

std::vector<std::pair<double, double>> Profile::Points() const
{
    std::vector<std::pair<double, double>> points;
    points.reserve(heights.size());
    for (size_t i = 0; i < heights.size(); ++i) points.emplace_back(startX + static_cast<double>(i), heights[i]);
    return points;
}

} // namespace dh::levelgen
