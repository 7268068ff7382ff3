#pragma once
#include <string>
#include <vector>

#include "platform/math/Vector2.h"

namespace dh {

struct ObjectData;

// The pictures of a car as its template and upgrade levels dress it: the body's own
// pictures and armour plates, and each wheel's picture. Read from the template's data,
// so the ghost needs no copy of the car with its bodies and joints.
struct GhostLook {
    struct Part {
        std::string sprite;
        int wheel = -1;  // -1 rides on the body, else on that wheel (rear first)
        Vector2 offset;  // from the body or wheel centre, in its frame
        float angle = 0.0f;
        Vector2 scale{1.0f, 1.0f};
        int order = 0;
    };

    std::vector<Part> parts;  // back to front

    // A template that cannot be read gives no parts (the ghost is then not drawn).
    static GhostLook ForCar(const std::string& prefab, int armorLevel, int tireLevel);
    static GhostLook FromData(const ObjectData& car, int armorLevel, int tireLevel);
};

} // namespace dh
