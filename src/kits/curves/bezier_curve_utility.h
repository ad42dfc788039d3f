#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace coilrun {

/// A point that a curve passes through. The tangents are offsets from it.
struct BezierControlPoint {
    Vec3 position{};
    Vec3 leftTangent{};
    Vec3 rightTangent{};
};

/// The sums behind piecewise cubic Bezier curves.
class BezierCurveUtility {
public:
    using Formula = Vec3 (*)(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);

    static Vec3 EvaluateBezier(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);
    /// Not normalised.
    static Vec3 EvaluateBezierTangent(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);
    /// One of the two formulas, on the segment between two control points.
    static Vec3 Evaluate(Formula formula, float t, const BezierControlPoint& from,
                         const BezierControlPoint& to);

    /// Appends evenly timed samples of one segment. Both its ends are always among them.
    static void AppendSegment(Formula formula, const BezierControlPoint& from, const BezierControlPoint& to,
                              int verticesBySegment, std::vector<Vec3>& samples);
    /// Segment after segment, so each joint comes twice.
    static std::vector<Vec3> ComputeVertices(std::span<const BezierControlPoint> points,
                                             int verticesBySegment);
    static std::vector<Vec3> ComputeTangents(std::span<const BezierControlPoint> points,
                                             int verticesBySegment);
};

/// Where item `index` of `count` lies when they are spread from 0 to 1. A single one lies at 0.
inline float EvenShare(int index, int count) {
    return count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0;
}

}  // namespace coilrun
