#pragma once
#include <vector>

#include "platform/math/Color.h"

namespace dh {

class PropertyReader;

// Colour keys over 0..1, blended linearly; no keys is white.
struct Gradient {
    struct Key {
        float time = 0.0f;
        Color color;
    };
    std::vector<Key> keys;

    static Gradient Solid(Color color) { return {{{0.0f, color}}}; }
    static Gradient Between(Color from, Color to) { return {{{0.0f, from}, {1.0f, to}}}; }
    Color Evaluate(float t) const;
    // [[time, "#RRGGBBAA"], ...] or a single colour.
    void Read(PropertyReader& reader, const char* name);
};

} // namespace dh
