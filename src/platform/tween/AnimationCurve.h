#pragma once
#include <vector>

namespace dh {

// A custom easing or value curve: keys of (time, value) with tangents, evaluated as
// cubic Hermite segments between keys and held flat beyond the ends.
class AnimationCurve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float inTangent = 0.0f;
        float outTangent = 0.0f;
    };

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Key> curveKeys);
    // The straight line from (0, 0) to (1, 1), and a smooth one with flat ends.
    static AnimationCurve Linear();
    static AnimationCurve EaseInOut();

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys; }

private:
    std::vector<Key> keys;  // sorted by time
};

} // namespace dh
