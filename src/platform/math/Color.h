/*
 * Holds a colour as four floats with constexpr helpers to build, compare and blend it. Nothing
 * clamps the channels, so out-of-range inputs pass straight through.
 */
#pragma once

namespace dh {

// Linear RGBA, each channel 0..1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // From 0xRRGGBB, as the texts' colour tags write it.
    static constexpr Color FromHex(unsigned rgb, float alpha = 1.0f)
    {
        // 0xFF8000 gives r = 1, g = 128/255 (about 0.502) and b = 0; bits above the low 24 are
        // ignored.
        return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;

    static constexpr Color Lerp(Color x, Color y, float t)
    {
        // t isn't limited to 0..1, so 1.5 extrapolates past y.
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
};

} // namespace dh
