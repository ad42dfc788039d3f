/*
 * Evaluates cubic Bezier segments and samples chains of them. Positions and tangents take the same
 * path: a formula goes to `Sample`, on to `AppendSegment` for each neighbouring pair, and on to
 * `Evaluate` for each sample. Given the same points and count, the two resulting lists therefore
 * match index for index.
 */
#include "kits/curves/bezier_curve_utility.h"

namespace coilrun {
namespace {

std::vector<Vec3> Sample(BezierCurveUtility::Formula formula, std::span<const BezierControlPoint> points,
                         int verticesBySegment) {
    std::vector<Vec3> samples;
    // Starting at 1 and looking back avoids `size() - 1`, which would wrap round for an empty
    // list.
    for (std::size_t i = 1; i < points.size(); ++i) {
        BezierCurveUtility::AppendSegment(formula, points[i - 1], points[i], verticesBySegment, samples);
    }
    return samples;
}

}  // namespace

Vec3 BezierCurveUtility::EvaluateBezier(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

Vec3 BezierCurveUtility::EvaluateBezierTangent(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    const float u = 1 - t;
    // The derivative of `EvaluateBezier` by `t`. At `t` 0 it is 3 * (p1 - p0), so a zero handle
    // offset gives a zero tangent there.
    return 3 * u * u * (p1 - p0) + 6 * u * t * (p2 - p1) + 3 * t * t * (p3 - p2);
}

Vec3 BezierCurveUtility::Evaluate(Formula formula, float t, const BezierControlPoint& from,
                                  const BezierControlPoint& to) {
    return formula(t, from.position, from.position + from.rightTangent, to.position + to.leftTangent,
                   to.position);
}

void BezierCurveUtility::AppendSegment(Formula formula, const BezierControlPoint& from,
                                       const BezierControlPoint& to, int verticesBySegment,
                                       std::vector<Vec3>& samples) {
    // Two is the least that keeps both ends. A count of 5 samples at 0, 0.25, 0.5, 0.75 and 1.
    const int count = std::max(verticesBySegment, 2);
    for (int i = 0; i < count; ++i) samples.push_back(Evaluate(formula, EvenShare(i, count), from, to));
}

std::vector<Vec3> BezierCurveUtility::ComputeVertices(std::span<const BezierControlPoint> points,
                                                      int verticesBySegment) {
    return Sample(EvaluateBezier, points, verticesBySegment);
}

std::vector<Vec3> BezierCurveUtility::ComputeTangents(std::span<const BezierControlPoint> points,
                                                      int verticesBySegment) {
    return Sample(EvaluateBezierTangent, points, verticesBySegment);
}

}  // namespace coilrun
