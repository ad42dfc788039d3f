#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "kits/curves/bezier_curve_utility.h"

namespace coilrun {

/// A handle of a `BezierPoint`; only its object's position matters.
class BezierTangentPoint : public Component {
private:
    void DrawOverlay() override;
};

/// A point of a curve, at its object's position. Either handle may be missing.
class BezierPoint : public Component {
public:
    struct Gizmo {
        Color pointColor{0, 1, 1, 1};
    };

    Ref<BezierTangentPoint> leftTangent;
    Ref<BezierTangentPoint> rightTangent;
    Gizmo gizmo;

    /// In the world.
    BezierControlPoint ControlPoint() const;

private:
    void DrawOverlay() override;
};

/// A smooth line through point objects. All its answers are in the world. A percent runs from 0 to 1, gives
/// each segment an equal share, and is held within that range.
class BezierCurve : public Component {
public:
    struct Gizmo {
        bool displayTangents = false;
        float tangentScale = 1;
        Color curveColor = colors::white;
        Color tangentColor{0, 1, 1, 1};
    };

    /// An empty entry lies at the world's origin.
    std::vector<Ref<BezierPoint>> points;
    /// While the scene is edited, `points` follows the points below this object.
    bool autoFill = true;
    /// With `autoFill`, their objects are also numbered from "1".
    bool autoName = false;
    int verticesBySegment = 10;
    Gizmo gizmo;

    std::vector<BezierControlPoint> ComputeControlPoints() const;
    std::vector<Vec3> ComputeVertices() const;
    /// Replaces what `vertices` holds, reusing its memory.
    void ComputeVertices(std::vector<Vec3>& vertices) const;
    std::vector<Vec3> ComputeTangents() const;

    /// Without points, the position of the curve's own object.
    Vec3 GetPoint(float percent) const;
    /// Not normalised; zero with fewer than two points.
    Vec3 GetTangent(float percent) const;
    /// The length of a line through that many points of the curve.
    float GetCurveLengthApproximation(int vertexCount) const;
    /// Walks on in steps until it has covered the distance or reached the end, and stops at `endPercent`.
    Vec3 GetPointAlongTheCurve(float beginPercent, float distanceAlongTheCurve, float& endPercent,
                               float stepInPercent) const;

private:
    bool RunsWhileEditing() const override { return true; }
    void Update() override;
    void DrawOverlay() override;

    BezierControlPoint ControlPoint(std::size_t index) const;
    /// Needs two points or more.
    Vec3 Evaluate(BezierCurveUtility::Formula formula, float percent) const;
};

}  // namespace coilrun
