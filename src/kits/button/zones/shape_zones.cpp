/*
 * Answers whether a screen point falls in a zone by handing the test to a collider, a rectangle
 * shape or a canvas rectangle, then flipping the answer when `invertZone` is set. Calls arrive
 * through `TouchZoneBase::ContainsScreenPoint`, which supplies the camera.
 */
#include "kits/button/zones/shape_zones.h"

#include "engine/physics/collider.h"
#include "engine/ui/ui_rect.h"
#include "kits/button/shapes/shape_components.h"

namespace coilrun {

bool TouchZone_PhysicsShape2D::ContainsScreenPointFor(Vec2 screenPoint, const Camera& camera) const {
    const Collider* collider = physicsShapeComponent;
    if (!collider) return false;
    const auto point =
        Space2DUtility::ProjectScreenPointOn2DObjectInWorldSpace(&collider->Object(), camera, screenPoint);
    // `!=` flips the result when inverted (a hit gives true != true, so false). It binds tighter
    // than `&&`, so inversion doesn't reach the null check.
    return point && collider->OverlapPoint(*point) != invertZone;
}

std::optional<Vec3> TouchZone_RectangleShape::Project(Vec2 screenPoint) const {
    const Camera* camera = GetCamera();
    return rectangleShape && camera ? rectangleShape->Project(*camera, screenPoint) : std::nullopt;
}

bool TouchZone_RectangleShape::ContainsScreenPointFor(Vec2 screenPoint, const Camera& camera) const {
    return rectangleShape && rectangleShape->Contains(camera, screenPoint) != invertZone;
}

bool TouchZone_UIRectangle::ContainsScreenPointFor(Vec2 screenPoint, const Camera& /*camera*/) const {
    return uiRectangle && uiRectangle->ContainsScreenPoint(screenPoint) != invertZone;
}

}  // namespace coilrun
