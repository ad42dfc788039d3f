/*
 * Turns point objects in the scene into a piecewise cubic curve and answers questions about it.
 * Queries read the point and handle objects afresh through `ControlPoint`, so a moved handle shows
 * in the next answer and there is no cache to invalidate. Sampling of whole segments is left to
 * `BezierCurveUtility`, while single positions and tangents go through `Evaluate`, which maps a
 * percent to a segment and a time within it.
 */
#include "kits/curves/bezier_curve.h"

#include <array>
#include <string>

#include "engine/render/gizmo_utility.h"
#include "engine/scene/scene.h"

namespace coilrun {
namespace {

constexpr float markSize = 0.1f;
/// Keeps a walk along the curve finite.
constexpr float smallestStep = 1e-5f;

}  // namespace

void BezierTangentPoint::DrawOverlay() {
    const auto corner = [this](float x, float y) {
        return Object().Position() + Vec3(x, y, 0) * (markSize / 2);
    };
    GizmoUtility::DrawOutline(std::array{corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)},
                              DebugLines::CurrentColor());
}

BezierControlPoint BezierPoint::ControlPoint() const {
    const Vec3 position = Object().Position();
    const auto offsetOf = [position](const BezierTangentPoint* handle) {
        // Handles are objects with world positions, but a control point stores offsets. A missing
        // handle becomes a zero offset, which puts that inner Bezier point on the curve point
        // itself.
        return handle ? handle->Object().Position() - position : Vec3(0);
    };
    return {position, offsetOf(leftTangent), offsetOf(rightTangent)};
}

void BezierPoint::DrawOverlay() {
    const GizmoColor scope(gizmo.pointColor);
    DebugLines::DrawCircle(Object().Position(), markSize);
    for (const BezierTangentPoint* handle : {leftTangent.Get(), rightTangent.Get()}) {
        if (handle) DebugLines::Draw(Object().Position(), handle->Object().Position());
    }
}

std::vector<BezierControlPoint> BezierCurve::ComputeControlPoints() const {
    std::vector<BezierControlPoint> controlPoints;
    for (std::size_t i = 0; i < points.size(); ++i) controlPoints.push_back(ControlPoint(i));
    return controlPoints;
}

std::vector<Vec3> BezierCurve::ComputeVertices() const {
    return BezierCurveUtility::ComputeVertices(ComputeControlPoints(), verticesBySegment);
}

// Builds control points pair by pair instead of in a list, so a caller that keeps its vector stops
// allocating once the vector has grown enough.
void BezierCurve::ComputeVertices(std::vector<Vec3>& vertices) const {
    vertices.clear();
    for (std::size_t i = 1; i < points.size(); ++i) {
        BezierCurveUtility::AppendSegment(BezierCurveUtility::EvaluateBezier, ControlPoint(i - 1),
                                          ControlPoint(i), verticesBySegment, vertices);
    }
}

std::vector<Vec3> BezierCurve::ComputeTangents() const {
    return BezierCurveUtility::ComputeTangents(ComputeControlPoints(), verticesBySegment);
}

Vec3 BezierCurve::GetPoint(float percent) const {
    if (points.empty()) return Object().Position();
    // A lone point has no segment for `Evaluate` to work on, so its position is the answer for any
    // percent.
    if (points.size() == 1 || percent >= 1) return ControlPoint(points.size() - 1).position;
    return Evaluate(BezierCurveUtility::EvaluateBezier, percent);
}

Vec3 BezierCurve::GetTangent(float percent) const {
    return points.size() < 2 ? Vec3(0) : Evaluate(BezierCurveUtility::EvaluateBezierTangent, percent);
}

float BezierCurve::GetCurveLengthApproximation(int vertexCount) const {
    float length = 0;
    Vec3 previous = GetPoint(0);
    for (int i = 1; i < vertexCount; ++i) {
        // A `vertexCount` of 5 samples at 0, 0.25, 0.5, 0.75 and 1. A count below 2 skips the loop
        // and gives a length of 0.
        const Vec3 point = GetPoint(EvenShare(i, vertexCount));
        length += glm::distance(previous, point);
        previous = point;
    }
    return length;
}

Vec3 BezierCurve::GetPointAlongTheCurve(float beginPercent, float distanceAlongTheCurve, float& endPercent,
                                        float stepInPercent) const {
    // The floor makes each pass advance even when the step is zero or negative, so the loop below
    // ends at 1 at the latest.
    const float step = std::max(smallestStep, stepInPercent);
    endPercent = Clamp01(beginPercent);
    Vec3 point = GetPoint(endPercent);
    float covered = 0;
    // Steps aren't split: if each covers 0.3 units, a distance of 1 is met after the fourth, at
    // 1.2. The result can thus overshoot by less than one step.
    while (covered < distanceAlongTheCurve && endPercent < 1) {
        endPercent = Clamp01(endPercent + step);
        const Vec3 next = GetPoint(endPercent);
        covered += glm::distance(point, next);
        point = next;
    }
    return point;
}

void BezierCurve::Update() {
    if (!autoFill || !Object().GetScene().Editing()) return;
    // Rebuilt on each update while editing, so entries set by hand last only with `autoFill` off.
    points.clear();
    for (BezierPoint* point : Object().GetAllInChildren<BezierPoint>()) {
        points.emplace_back(point);
        if (autoName) point->Object().SetName(std::to_string(points.size()));
    }
}

void BezierCurve::DrawOverlay() {
    const std::vector<Vec3> vertices = ComputeVertices();
    const std::vector<Vec3> tangents = ComputeTangents();
    const GizmoColor scope(gizmo.curveColor);
    for (std::size_t i = 0; i + 1 < vertices.size(); ++i) {
        DebugLines::Draw(vertices[i], vertices[i + 1]);
        if (!gizmo.displayTangents) continue;
        const GizmoColor tangentScope(gizmo.tangentColor);
        const Vec3 half = tangents[i] * gizmo.tangentScale / 2.0f;
        DebugLines::Draw(vertices[i] - half, vertices[i] + half);
    }
}

BezierControlPoint BezierCurve::ControlPoint(std::size_t index) const {
    return points[index] ? points[index]->ControlPoint() : BezierControlPoint{};
}

Vec3 BezierCurve::Evaluate(BezierCurveUtility::Formula formula, float percent) const {
    const std::size_t segments = points.size() - 1;
    const float along = Clamp01(percent) * static_cast<float>(segments);
    // Three points make two segments: a percent of 0.75 gives 1.5 along, which is segment 1 at
    // time 0.5. A percent of 1 gives 2 along, and the limit keeps segment 1, at time 1, instead of
    // reading past the last point.
    const std::size_t segment = std::min(static_cast<std::size_t>(along), segments - 1);
    return BezierCurveUtility::Evaluate(formula, along - static_cast<float>(segment), ControlPoint(segment),
                                        ControlPoint(segment + 1));
}

}  // namespace coilrun
