/*
 * Implements the larger maths helpers: an arctangent built from basic arithmetic, a damped spring
 * step and gradient noise. They keep no state between calls; SmoothDamp's caller holds the
 * velocity and passes it back each time. The noise hashes lattice corners through a fixed table,
 * so equal inputs give equal results.
 */
#include "platform/math/Mathf.h"

#include <numbers>

namespace dh::Mathf {

// Only IEEE operations (+ - * / and comparisons) in double, in one fixed order, so every
// processor rounds alike. After folding into 0..tan(pi/12) the series below is good to 1e-13,
// so the float result is the correctly rounded one but in the rarest ties.
float Atan2(float y, float x)
{
    // Adding the inputs passes the NaN on to the caller.
    if (std::isnan(x) || std::isnan(y)) return x + y;
    const double ax = std::fabs(static_cast<double>(x));
    const double ay = std::fabs(static_cast<double>(y));
    double angle;
    // Two infinities would divide to NaN below, so the diagonal is answered directly.
    if (ax == ay && std::isinf(ax)) {
        angle = 0.25 * std::numbers::pi;
    } else if (ay == 0.0 || std::isinf(ax)) {
        // This also catches both inputs being zero, which would otherwise divide 0 by 0.
        angle = 0.0;
    } else if (ax == 0.0 || std::isinf(ay)) {
        angle = 0.5 * std::numbers::pi;
    } else {
        const bool steep = ay > ax;
        // Dividing the smaller by the larger keeps t in 0..1; the steep case is mirrored back from
        // pi/2 afterwards.
        double t = steep ? ax / ay : ay / ax;
        double offset = 0.0;
        constexpr double kTanPiOver12 = 2.0 - std::numbers::sqrt3;
        // At t = 1 the fold gives 0.732 / 2.732 = 0.268, whose arctangent pi/12 plus the pi/6
        // offset makes pi/4.
        if (t > kTanPiOver12) {
            // atan(t) = pi/6 + atan((t*sqrt3 - 1) / (t + sqrt3))
            t = (t * std::numbers::sqrt3 - 1.0) / (t + std::numbers::sqrt3);
            offset = std::numbers::pi / 6.0;
        }
        const double t2 = t * t;
        double series = 0.0;
        // Horner evaluation of 1 - t2/3 + t2^2/5 - ... + t2^10/21, starting from the highest
        // power.
        for (int k = 10; k >= 0; --k) series = (k % 2 == 0 ? 1.0 : -1.0) / (2 * k + 1) + t2 * series;
        angle = offset + t * series;
        if (steep) angle = 0.5 * std::numbers::pi - angle;
    }
    // The sign bit, unlike a comparison with zero, tells -0.0 from 0.0, so y = 0 with x = -0.0
    // gives pi. For y = 1, x = -1, pi/4 becomes 3pi/4.
    if (std::signbit(x)) angle = std::numbers::pi - angle;
    return static_cast<float>(std::signbit(y) ? -angle : angle);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed)
{
    // The floor keeps the division for omega finite when smoothTime is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // A rational approximation of e^-x that stays between 0 and 1 for any non-negative x.
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTarget = target;
    float maxChange = maxSpeed * smoothTime;
    // Speed is limited by pulling the working target nearer to current; the default infinite
    // maxSpeed leaves it unchanged.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Never overshoot the original target.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        velocity = deltaTime > 0.0f ? (output - originalTarget) / deltaTime : 0.0f;
    }
    return output;
}

namespace {

constexpr unsigned char kPermutation[256] = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,  69,  142,
    8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,  94,  252, 219, 203,
    117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136, 171, 168, 68,  175, 74,  165,
    71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,
    55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,
    18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250,
    124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189,
    28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,
    129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,
    242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114,
    67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

// The mask also wraps negative indices, so the noise repeats every 256 units along each axis.
int Perm(int i) { return kPermutation[i & 255]; }
// The curve has zero slope at 0 and 1, which hides the seams between cells; 0.5 maps to 0.5.
float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }
float Grad(int hash, float x, float y)
{
    // The low two hash bits choose one of four diagonal gradients, dotted with the offset from the
    // corner.
    switch (hash & 3) {
    case 0: return x + y;
    case 1: return -x + y;
    case 2: return x - y;
    default: return -x - y;
    }
}

} // namespace

float PerlinNoise(float x, float y)
{
    // Floor rather than truncation keeps fractions in 0..1 below zero: -0.3 falls in cell -1 at
    // 0.7.
    int xi = static_cast<int>(std::floor(x));
    int yi = static_cast<int>(std::floor(y));
    float xf = x - static_cast<float>(xi);
    float yf = y - static_cast<float>(yi);
    float u = Fade(xf);
    float v = Fade(yf);
    // Neighbouring cells hash a shared corner to the same value, which keeps the noise continuous
    // across their border.
    int aa = Perm(Perm(xi) + yi);
    int ab = Perm(Perm(xi) + yi + 1);
    int ba = Perm(Perm(xi + 1) + yi);
    int bb = Perm(Perm(xi + 1) + yi + 1);
    float x1 = LerpUnclamped(Grad(aa, xf, yf), Grad(ba, xf - 1, yf), u);
    float x2 = LerpUnclamped(Grad(ab, xf, yf - 1), Grad(bb, xf - 1, yf - 1), u);
    // Maps -1..1 onto 0..1. At whole-number coordinates the blend is 0, so the result is exactly
    // 0.5 there.
    return Clamp01((LerpUnclamped(x1, x2, v) + 1.0f) * 0.5f);
}

} // namespace dh::Mathf
