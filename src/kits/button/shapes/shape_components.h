/*
 * Makes the two shapes available as scene components with an outline overlay. RectangleShape hands
 * its own object to the rectangle on each call, so the rectangle follows that object, while
 * PolygonShape leaves the choice of plane to the polygon's own reference.
 */
#pragma once

#include "engine/scene/scene_object.h"
#include "kits/button/shapes/polygon_2d_with_transform.h"
#include "kits/button/shapes/rectangle.h"

namespace coilrun {

/// A rectangle in the plane of its own object.
class RectangleShape : public Component {
public:
    Rectangle rectangle;
    Color gizmoColor = colors::red;

    Vec2 LocalSize() const { return rectangle.Size(); }
    void SetLocalSize(Vec2 size) { rectangle.SetSize(size); }
    // Scales each side separately: a local size of (2, 1) under a world scale of (3, 4) gives (6,
    // 4).
    Vec2 LossyWorldSize() const { return LocalSize() * Vec2(Object().WorldScale()); }

    bool Contains(const Camera& camera, Vec2 screenPoint) const {
        return rectangle.Contains(&Object(), camera, screenPoint);
    }
    std::optional<Vec3> Project(const Camera& camera, Vec2 screenPoint) const {
        return rectangle.Project(&Object(), camera, screenPoint);
    }

    Rectangle::Corners GetLocalVertices() const { return rectangle.GetLocalVertices(); }
    Rectangle::Corners GetWorldVertices() const { return rectangle.GetWorldVertices(&Object()); }
    // A null camera is allowed here and in the two aligned rectangles below, unlike in Contains
    // and Project, which take a reference.
    Rectangle::Corners GetScreenAlignedVertices(const Camera* camera) const {
        return rectangle.GetScreenAlignedVertices(Object(), camera);
    }
    Rect GetScreenAlignedRectangle(const Camera* camera) const {
        return rectangle.GetScreenAlignedRectangle(Object(), camera);
    }
    Rect GetViewportAlignedRectangle(const Camera* camera) const {
        return rectangle.GetViewportAlignedRectangle(Object(), camera);
    }

private:
    void DrawOverlay() override { rectangle.DisplayLinesGizmos(&Object(), gizmoColor); }
};

/// Holds a polygon, in the plane that the polygon itself names.
class PolygonShape : public Component {
public:
    // Only the outline is preset. The plane's object starts empty, so moving this component's
    // object does not move the polygon until that reference is set.
    Polygon2DWithTransform polygon{EPolygonPrimitive::Square};
    Color gizmoColor = colors::red;

private:
    void DrawOverlay() override { polygon.DisplayLinesGizmos(gizmoColor); }
};

}  // namespace coilrun
