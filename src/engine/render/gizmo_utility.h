#pragma once

#include <span>

#include "engine/render/debug_lines.h"

namespace coilrun {

class Camera;

/// Sets the colour of debug lines until the end of the scope.
class GizmoColor {
public:
    explicit GizmoColor(Color color) { DebugLines::SetColor(color); }
    GizmoColor(const GizmoColor&) = delete;
    GizmoColor& operator=(const GizmoColor&) = delete;
    ~GizmoColor() { DebugLines::SetColor(previous); }

private:
    Color previous = DebugLines::CurrentColor();
};

/// Shapes for overlays, out of debug lines.
class GizmoUtility {
public:
    /// A closed line through world points.
    static void DrawOutline(std::span<const Vec3> points, Color color);
    /// Draws nothing without a camera.
    static void DrawScreenRectangleGizmo(Rect screenRect, Color color, const Camera* camera);
};

}  // namespace coilrun
