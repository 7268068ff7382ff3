#pragma once
#include <vector>

namespace dh::levelgen {

class GenRandom;

// The road's height on a one-metre grid from `startX`: rolling hills and bumps first,
// then features carved into it, then one pass that caps every climb.
class Profile {
public:
    Profile(double startX, double endX);

    double StartX() const { return startX; }
    double EndX() const { return startX + static_cast<double>(heights.size() - 1); }
    double HeightAt(double x) const;

    // Smooth hills of the given height and crest distance, plus short bumps.
    void AddHills(GenRandom& random, double height, double length, double roughness);
    // Holds the road level at its current height at `fromX` up to `toX`.
    void Flatten(double fromX, double toX);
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

    double startX;
    std::vector<double> heights;
};

} // namespace dh::levelgen
