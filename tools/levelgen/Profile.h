#pragma once
#include <vector>

namespace dh::levelgen {

class GenRandom;

// How a land rolls: crests `height` above the valleys (varied per hill), a slow swell of
// `swell` metres under them, climbs up to `climbDegrees`, the far side `lee` times as steep.
// `ease` is the share of each slope that is rounded (0.5: all curve, small: straight ramps
// with tight crests the car gets light over); `crest` and `valley` are the flat tops and
// floors, as shares of a hill's climb. Bumps of `roughness` every `bumpSpacing` metres.
struct HillShape {
    double height;
    double swell;
    double climbDegrees;
    double lee;
    double ease;
    double crest;
    double valley;
    double roughness;
    double bumpSpacing;
};

// The road's height on a one-metre grid from `startX`: rolling hills and bumps first,
// then features carved into it, then one pass that caps every climb.
class Profile {
public:
    Profile(double startX, double endX);

    double StartX() const { return startX; }
    double EndX() const { return startX + static_cast<double>(heights.size() - 1); }
    double HeightAt(double x) const;

    // Hills of the given shape from `fromX` on (the first one half height), plus bumps
    // everywhere.
    void AddHills(GenRandom& random, const HillShape& shape, double fromX);
    // Holds the road level at its current height at `fromX` up to `toX`.
    void Flatten(double fromX, double toX);
    // A level ledge from `fromX` to `toX` at the road's height half way, eased into the
    // road on both sides. Returns its height.
    double Level(double fromX, double toX);
    // A dip `depth` deep between two level rims: walls at `wallSlopeDegrees`, flat floor.
    // Returns the rim height.
    double CarveDip(double fromX, double toX, double depth, double wallSlopeDegrees);
    // A climb at `slopeDegrees` over `length` ending in a drop back to the road.
    void AddRamp(double fromX, double length, double slopeDegrees);
    // Lifts a stretch into a rounded mound `height` high (a hill for a hidden chest).
    void AddMound(double fromX, double toX, double height);
    // No climb between neighbouring points steeper than `maxDegrees`.
    void CapClimbs(double maxDegrees);
    // Lowers the whole road so it starts at height 0.
    void StartAtZero();

    // [x, y] pairs left to right.
    std::vector<std::pair<double, double>> Points() const;

private:
    int IndexAt(double x) const;
    // Eases the road from `fromY` at `fromX` to `toY` at `toX` (see HillShape::ease).
    void Slope(double fromX, double toX, double fromY, double toY, double ease);

    double startX;
    std::vector<double> heights;
};

} // namespace dh::levelgen
