/*
 * Keeps other things in step with a `BezierCurve`: one component copies its samples into an edge
 * collider, the other sets objects along it. Placement must run in order, because with spacing
 * each percent is found by walking on from the one before. `percents` is thus both the record
 * behind `GetPercent` and the running state of `NextPercent`.
 */
#include "kits/curves/curve_followers.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "kits/curves/bezier_curve.h"

namespace coilrun {

void BezierCurve_2DCollider::UpdateCollider() {
    const auto* bezierCurve = Object().Get<BezierCurve>();
    auto* edgeCollider = Object().Get<EdgeCollider>();
    if (!bezierCurve || !edgeCollider) return;
    std::vector<Vec2> points;
    for (const Vec3 vertex : bezierCurve->ComputeVertices()) points.emplace_back(Object().ToLocal(vertex));
    edgeCollider->SetPoints(std::move(points));
}

void BezierCurve_2DCollider::Update() {
    if (Object().GetScene().Editing()) UpdateCollider();
}

float BezierCurve_PlaceTransforms::GetPercent(int index) const {
    return index >= 0 && index < std::ssize(percents) ? percents[static_cast<std::size_t>(index)] : 0;
}

void BezierCurve_PlaceTransforms::Update() {
    if (!bezierCurve || !Object().GetScene().Editing()) return;
    if (autoFill) FillFromChildren();
    percents.clear();
    for (SceneObject* placed : transforms) {
        // A missing entry still takes its percent, so it leaves a gap on the curve and the indices
        // keep matching `transforms`.
        percents.push_back(NextPercent());
        if (placed) placed->SetPosition(bezierCurve->GetPoint(percents.back()));
    }
}

void BezierCurve_PlaceTransforms::FillFromChildren() {
    transforms.clear();
    for (int i = 0; i < Object().ChildCount(); ++i) transforms.emplace_back(Object().Child(i));
}

float BezierCurve_PlaceTransforms::NextPercent() const {
    if (percents.empty()) return 0;
    if (placementMode == EPlacementMode::Percent) {
        // The size of `percents` is the index of the object being placed: the third of five gets 2
        // / 4, so 0.5.
        return EvenShare(static_cast<int>(percents.size()), static_cast<int>(transforms.size()));
    }
    float percent = 0;
    bezierCurve->GetPointAlongTheCurve(percents.back(), spacing.spacing, percent, spacing.step);
    return percent;
}

}  // namespace coilrun
