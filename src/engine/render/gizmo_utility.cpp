/*
 * Draws closed outlines as debug lines and then puts the previous colour back.
 */
#include "engine/render/gizmo_utility.h"

#include <array>

#include "engine/render/camera.h"

namespace coilrun {

void GizmoUtility::DrawOutline(std::span<const Vec3> points, Color color) {
    const GizmoColor scope(color);
    // The remainder joins the last point to the first.
    for (std::size_t i = 0; i < points.size(); ++i)
        DebugLines::Draw(points[i], points[(i + 1) % points.size()]);
}

void GizmoUtility::DrawScreenRectangleGizmo(Rect screenRect, Color color, const Camera* camera) {
    if (!camera) return;
    // Slightly beyond the near plane: planes at 0.3 and 1000 give a depth of about 1.3.
    const float depth = Lerp(camera->nearPlane, camera->farPlane, 0.001f);
    const auto corner = [&](float x, float y) {
        return camera->ScreenToWorldPoint({screenRect.At({x, y}), depth});
    };
    DrawOutline(std::array{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)}, color);
}

}  // namespace coilrun
