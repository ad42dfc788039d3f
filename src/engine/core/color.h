#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace coilrun {

/// Hue as a share of a turn, saturation, brightness and alpha, each from 0 to 1.
struct Hsb {
    float h = 0;
    float s = 0;
    float b = 0;
    float a = 1;
};

/// Straight (not premultiplied) components from 0 to 1. White by default, which tints nothing.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Hex(std::uint32_t rgb) {
        return {Channel(rgb >> 16), Channel(rgb >> 8), Channel(rgb), 1};
    }
    /// Reads "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);
    static Color FromHsb(Hsb hsb);

    Hsb ToHsb() const;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// The same colour with less light in it: 1 keeps it, 0 is black.
    constexpr Color Shaded(float light) const { return {r * light, g * light, b * light, a}; }

    constexpr Color operator+(Color other) const {
        return {r + other.r, g + other.g, b + other.b, a + other.a};
    }
    constexpr Color operator-(Color other) const {
        return {r - other.r, g - other.g, b - other.b, a - other.a};
    }
    constexpr Color operator*(Color other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;

private:
    static constexpr float Channel(std::uint32_t bits) { return static_cast<float>(bits & 0xFF) / 255; }
};

namespace colors {
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};
inline constexpr Color clear{0, 0, 0, 0};
inline constexpr Color red{1, 0, 0, 1};
}  // namespace colors

}  // namespace coilrun
