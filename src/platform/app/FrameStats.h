#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace dh {

// Frame times measured on the real clock, summarised for the run report, also by stretch of
// frames in one scene: a scene's first frame (its set-up) apart from the frames after it.
class FrameStats {
public:
    struct SceneStretch {
        std::string scene;
        int frames = 0;
        double firstMs = 0.0;
        double maxAfterFirstMs = 0.0;
        double totalMs = 0.0;
        double MeanMs() const { return frames > 0 ? totalMs / frames : 0.0; }
    };

    void Add(double milliseconds, std::string_view scene = {});
    size_t Count() const { return samples.size(); }
    double Mean() const;
    double Percentile99() const;
    double Max() const;
    const std::vector<SceneStretch>& Stretches() const { return stretches; }

private:
    std::vector<double> samples;
    std::vector<SceneStretch> stretches;
};

} // namespace dh
