#pragma once

#include "engine/core/math.h"

namespace coilrun {

/// Zero for a vector too short to have a direction.
template <class Vector>
Vector NormalizeOrZero(Vector vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector(0);
}

/// Whichever lies farther from zero; `first` in a tie.
inline float LargerMagnitude(float first, float second) {
    return std::abs(second) > std::abs(first) ? second : first;
}

inline Vec3 PointAlong(const Ray& ray, float distance) {
    return ray.origin + ray.direction * distance;
}

}  // namespace coilrun
