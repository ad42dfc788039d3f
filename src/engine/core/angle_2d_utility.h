#pragma once

#include <cmath>

#include "engine/core/math.h"

/// Angles in the plane, in degrees, counter-clockwise from the x axis.
namespace coilrun::Angle2DUtility {

inline Vec2 VectorFromAngle(float angle) {
    const float radians = glm::radians(angle);
    return {std::cos(radians), std::sin(radians)};
}

inline float Angle(Vec2 vector) {
    return glm::degrees(std::atan2(vector.y, vector.x));
}

/// Half a turn keeps its sign.
inline float ExpressAngleBetween180AndMinus180(float angle) {
    float size = std::fmod(std::abs(angle), 360.0f);
    if (size > 180) size -= 360;
    return angle < 0 ? -size : size;
}

}  // namespace coilrun::Angle2DUtility
