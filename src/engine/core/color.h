/*
 * Holds a colour as four floats, with arithmetic that works on each channel alike, alpha included.
 */
#pragma once

#include <optional>
#include <string_view>

namespace Engine {

/// As a designer picks it: sRGB with straight alpha, each 0 to 1. Starts white.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    /// Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> FromHex(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Nothing is clamped here: White + White has every channel at 2.
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Scales alpha too: White * 0.5f is grey and half transparent. WithAlpha can set the alpha
    // again afterwards.
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
// Its channels are black, so White blended halfway to it turns grey as well as faint. To fade
// alone, blend to the same colour with alpha 0.
inline constexpr Color Clear{0, 0, 0, 0};
inline constexpr Color Red{1, 0, 0, 1};
inline constexpr Color Green{0, 1, 0, 1};
inline constexpr Color Blue{0, 0, 1, 1};
inline constexpr Color Yellow{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
}  // namespace Colors

}  // namespace Engine
