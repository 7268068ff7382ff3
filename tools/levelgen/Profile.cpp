/*
 * Builds a road as a list of heights one metre apart and reshapes it in place. AddHills lays the
 * base, and the other shapers read the current heights and overwrite or add to them, so the order
 * of calls decides the result. Shapers snap their ends to the nearest grid point through IndexAt,
 * while HeightAt interpolates between points. CapClimbs may lower road far ahead, so heights read
 * before it can be stale afterwards.
 */
#include "Profile.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "GenRandom.h"

namespace dh::levelgen {

namespace {

double Gradient(double degrees) { return std::tan(degrees * std::numbers::pi / 180.0); }

// Cosine-interpolated random values every `spacing` metres.
std::vector<double> SmoothNoise(GenRandom& random, size_t count, double spacing, double amplitude)
{
    // Two spare knots keep values[k + 1] in range at the end: 100 points at a spacing of 8 make 12
    // + 2 = 14 knots, and point 99 falls between knots 12 and 13.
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

// 0 to 1 over t in [0, 1]: straight in the middle, rounded over `ease` at both ends; its
// steepest gradient is 1 / (1 - ease).
double Eased(double t, double ease)
{
    if (ease <= 0.0) return t;
    if (t < ease) return t * t / (2.0 * ease) / (1.0 - ease);
    if (t > 1.0 - ease) return 1.0 - (1.0 - t) * (1.0 - t) / (2.0 * ease) / (1.0 - ease);
    return (t - ease / 2.0) / (1.0 - ease);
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
    // Stops one short of the last point so heights[i + 1] exists; at the very end the fraction
    // becomes 1 and yields the last height.
    const size_t i = std::min(static_cast<size_t>(t), heights.size() - 2);
    return heights[i] + (heights[i + 1] - heights[i]) * (t - static_cast<double>(i));
}

void Profile::AddHills(GenRandom& random, const HillShape& shape, double fromX)
{
    // One hill after another: valley floor, climb, crest, descent, each hill a little
    // different, over a swell that lifts and sinks whole stretches of road.
    std::vector<double> hills(heights.size(), 0.0);
    // Slope and Flatten write to heights, so the empty scratch list takes its place while the
    // hills are drawn; the swap below puts the road back and leaves the hills to be added on top.
    hills.swap(heights);
    double x = fromX;
    double y = 0.0;
    for (double share = 0.5; x < EndX(); share = 1.0) {
        const double rise = shape.height * share * random.Range(0.7, 1.0);
        // Eased steepens the middle of a slope by 1 / (1 - ease), so the average gradient is cut
        // by the same factor to keep the steepest part within the drawn climb angle.
        const double climb = Gradient(shape.climbDegrees * random.Range(0.8, 1.0)) * (1.0 - shape.ease);
        const double fall = std::min(climb * shape.lee, Gradient(40.0));
        const double up = rise / climb;
        const double floor = x + up * shape.valley * random.Range(0.5, 1.5);
        const double top = floor + up + up * shape.crest * random.Range(0.5, 1.5);
        Flatten(x, floor);
        Slope(floor, floor + up, y, y + rise, shape.ease);
        Flatten(floor + up, top);
        Slope(top, top + rise / fall, y + rise, y, shape.ease);
        x = top + rise / fall;
    }
    hills.swap(heights);
    const double length = EndX() - startX;
    const double period = std::max(160.0, length * random.Range(0.5, 0.8));
    const double sign = random.Chance(0.5) ? 1.0 : -1.0;
    const auto bumps = SmoothNoise(random, heights.size(), shape.bumpSpacing, shape.roughness);
    for (size_t i = 0; i < heights.size(); ++i) {
        const double along = static_cast<double>(i) - (fromX - startX);
        // 1 - cos starts at 0 with no gradient, so the swell sets in without a kink. It moves
        // between 0 and twice shape.swell, up or down by sign.
        const double swell = along <= 0.0 ? 0.0 : sign * shape.swell * (1.0 - std::cos(along / period * 2.0 * std::numbers::pi));
        heights[i] += hills[i] + swell + bumps[i];
    }
}

void Profile::Slope(double fromX, double toX, double fromY, double toY, double ease)
{
    const int from = IndexAt(fromX);
    const int to = IndexAt(toX);
    for (int i = from; i <= to; ++i) {
        // The exact ends, not the snapped ones, set t; the clamp catches a grid point up to half a
        // metre outside them, and the floor of 1e-6 avoids dividing by zero.
        const double t = std::clamp((startX + i - fromX) / std::max(toX - fromX, 1e-6), 0.0, 1.0);
        heights[static_cast<size_t>(i)] = fromY + (toY - fromY) * Eased(t, ease);
    }
}

void Profile::Flatten(double fromX, double toX)
{
    const int from = IndexAt(fromX);
    const double level = heights[static_cast<size_t>(from)];
    for (int i = from; i <= IndexAt(toX); ++i) heights[static_cast<size_t>(i)] = level;
}

double Profile::Level(double fromX, double toX)
{
    const double level = HeightAt((fromX + toX) / 2.0);
    // The blends run until they meet the road at a moderate slope.
    const auto blend = [&](double x, double direction) {
        // A fully curved blend is at its steepest twice its average, hence length / 2: 2 m of
        // difference needs 9 m at 24 degrees. The search gives up at 200 m.
        double length = 3.0;
        while (length < 200.0 && std::abs(HeightAt(x + direction * length) - level) > Gradient(24.0) * length / 2.0) length += 1.0;
        return x + direction * length;
    };
    const double before = blend(fromX, -1.0);
    const double after = blend(toX, 1.0);
    const std::vector<double> road = heights;
    for (int i = IndexAt(before); i <= IndexAt(after); ++i) {
        const double x = startX + i;
        const double t = x < fromX ? (x - before) / (fromX - before) : x > toX ? (after - x) / (after - toX) : 1.0;
        const double share = Eased(std::clamp(t, 0.0, 1.0), 0.5);
        heights[static_cast<size_t>(i)] = road[static_cast<size_t>(i)] + (level - road[static_cast<size_t>(i)]) * share;
    }
    return level;
}

double Profile::CarveDip(double fromX, double toX, double depth, double wallSlopeDegrees)
{
    const int from = IndexAt(fromX);
    const int to = IndexAt(toX);
    const double rim = heights[static_cast<size_t>(from)];
    const double wall = depth / Gradient(wallSlopeDegrees);
    for (int i = from; i <= to; ++i) {
        const double x = static_cast<double>(i - from);
        const double fromEnd = static_cast<double>(to - i);
        // The nearer wall decides the depth. A dip narrower than two walls never reaches its full
        // depth and ends in a V.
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
        const double rise = static_cast<double>(i - from) * Gradient(slopeDegrees);
        // Road already higher than the ramp stays. The point after the last one keeps its old
        // height, which makes the drop.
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
    const double maxRise = Gradient(maxDegrees);
    // Each point is held against its already lowered neighbour, so a cut carries on: at 0.67 per
    // metre, 0, 2, 2, 2 becomes 0, 0.67, 1.34, 2. Drops are not limited.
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
