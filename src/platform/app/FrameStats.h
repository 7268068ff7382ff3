#pragma once
#include <cstddef>
#include <vector>

namespace dh {

// Frame times measured on the real clock, summarised for the run report.
class FrameStats {
public:
    void Add(double milliseconds) { samples.push_back(milliseconds); }
    size_t Count() const { return samples.size(); }
    double Mean() const;
    double Percentile99() const;
    double Max() const;

private:
    std::vector<double> samples;
};

} // namespace dh
