/*
 * Converts its rectangle to pixels for the given camera on each call, so hit test and gizmo both
 * follow changes in the viewport.
 */
#include "kits/button/zones/screen_rectangle_zone.h"

#include "engine/render/gizmo_utility.h"

namespace coilrun {

bool TouchZone_ScreenRectangle::ContainsScreenPointFor(Vec2 screenPoint, const Camera& camera) const {
    return GetScreenRectangle(camera).Contains(screenPoint);
}

void TouchZone_ScreenRectangle::DisplayGizmos(const Camera& camera) const {
    GizmoUtility::DrawScreenRectangleGizmo(GetScreenRectangle(camera), gizmoColor, &camera);
}

}  // namespace coilrun
