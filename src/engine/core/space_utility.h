#pragma once

#include "engine/core/math.h"

namespace coilrun {

enum class E2DSpaceAxis { X, Y };
enum class E3DSpaceAxis { X, Y, Z };

/// Reads a vector by axis, given as a number or by name. An axis that the space lacks reads as 0.
template <class Vector, class Axis>
struct SpaceUtility {
    static float GetAxisValue(Vector vector, int axis) {
        return axis >= 0 && axis < Vector::length() ? vector[axis] : 0;
    }
    static float GetAxisValue(Vector vector, Axis axis) {
        return GetAxisValue(vector, static_cast<int>(axis));
    }
};

using _3DSpaceUtility = SpaceUtility<Vec3, E3DSpaceAxis>;

/// In the plane each axis also has a complement: the other one.
struct _2DSpaceUtility : SpaceUtility<Vec2, E2DSpaceAxis> {
    static int GetComplementaryAxisTypeIndex(int index) { return (index + 1) % 2; }
    static E2DSpaceAxis GetComplementaryAxisType(E2DSpaceAxis axis) {
        return static_cast<E2DSpaceAxis>(GetComplementaryAxisTypeIndex(static_cast<int>(axis)));
    }
    static float GetComplementaryAxisValue(Vec2 vector, E2DSpaceAxis axis) {
        return GetAxisValue(vector, GetComplementaryAxisType(axis));
    }

    /// The axis's unit vector, or the part of `vector` that lies along it.
    static Vec2 GetAxis(E2DSpaceAxis axis) { return {axis == E2DSpaceAxis::X, axis == E2DSpaceAxis::Y}; }
    static Vec2 GetAxis(Vec2 vector, E2DSpaceAxis axis) { return GetAxis(axis) * GetAxisValue(vector, axis); }
    static Vec2 GetComplementaryAxis(E2DSpaceAxis axis) { return GetAxis(GetComplementaryAxisType(axis)); }
    static Vec2 GetComplementaryAxis(Vec2 vector, E2DSpaceAxis axis) {
        return GetAxis(vector, GetComplementaryAxisType(axis));
    }
};

}  // namespace coilrun
