#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace coilrun {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float infinity = std::numeric_limits<float>::infinity();

constexpr float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0;
}

/// Blends from `a` to `b`; `t` may overshoot.
template <class T>
constexpr T Lerp(const T& a, const T& b, float t) {
    return a + (b - a) * t;
}

/// Where `value` lies between `a` and `b`, within 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float a, float b, float value) {
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}

/// Wraps `value` into 0 to `length`; 0 when the length is not positive.
inline float Repeat(float value, float length) {
    return length > 0 ? std::clamp(value - std::floor(value / length) * length, 0.0f, length) : 0;
}

/// The nearest `int` to a wider result, so that sums and products of stored figures cannot overflow.
constexpr int SaturateToInt(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

constexpr int SaturatingAdd(int a, int b) {
    return SaturateToInt(std::int64_t{a} + b);
}

/// These three saturate, and read NaN as 0. Inline, as grids call them for every cell looked up.
inline int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

inline int FloorToInt(double value) {
    const int truncated = TruncateToInt(value);
    // Truncation rounds a negative fraction up; at the lowest int it has saturated already.
    return truncated > value && truncated > std::numeric_limits<int>::min() ? truncated - 1 : truncated;
}

/// Halves go to the even neighbour.
inline int RoundToInt(double value) {
    // Next to 2^52 a double keeps no fraction, so the sum is rounded to the nearest integer, halves to even.
    constexpr double noFraction = 4503599627370496.0;
    if (std::abs(value) < noFraction)
        value = value < 0 ? (value - noFraction) + noFraction : (value + noFraction) - noFraction;
    return TruncateToInt(value);
}

/// One step of a critically damped spring toward `target`; the caller keeps `velocity` between steps.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = infinity);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

/// A counter-clockwise turn in the plane of the screen.
inline Quat RotationZ(float degrees) {
    return glm::angleAxis(glm::radians(degrees), Vec3(0, 0, 1));
}

/// An axis-aligned rectangle; (x, y) is its bottom left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static Rect Around(Vec2 centre, Vec2 size) { return Between(centre - size / 2.0f, centre + size / 2.0f); }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Centre() const { return At({0.5f, 0.5f}); }
    /// The point at the given shares of the width and height.
    Vec2 At(Vec2 share) const { return Min() + Size() * share; }

    /// The left and bottom edges are inside, the right and top edges are not.
    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    bool Overlaps(const Rect& other) const {
        return other.x < x + width && x < other.x + other.width && other.y < y + height &&
               y < other.y + other.height;
    }
    Rect Intersection(const Rect& other) const {
        const Vec2 min = glm::max(Min(), other.Min());
        return Between(min, glm::max(min, glm::min(Max(), other.Max())));
    }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin{};
    Vec3 direction{0, 0, 1};
};

}  // namespace coilrun
