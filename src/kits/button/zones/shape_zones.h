#pragma once

#include <optional>

#include "kits/button/shapes/polygon_2d_with_transform.h"
#include "kits/button/shapes/rectangle.h"
#include "kits/button/zones/touch_zone_base.h"

namespace coilrun {

class Collider;
class RectangleShape;
class UIRect;

// A zone whose shape is missing contains nothing, inverted or not.

/// What a collider covers. A line of sight that misses the collider's plane is outside, inverted or not.
class TouchZone_PhysicsShape2D : public TouchZoneBase {
public:
    Ref<Collider> physicsShapeComponent;
    bool invertZone = false;

private:
    bool ContainsScreenPointFor(Vec2 screenPoint, const Camera& camera) const override;
};

/// What a `RectangleShape` covers.
class TouchZone_RectangleShape : public TouchZoneBase {
public:
    Ref<RectangleShape> rectangleShape;
    bool invertZone = false;

    /// The world point of the shape that is under a screen point.
    std::optional<Vec3> Project(Vec2 screenPoint) const;

private:
    bool ContainsScreenPointFor(Vec2 screenPoint, const Camera& camera) const override;
};

/// What a rectangle of a canvas covers.
class TouchZone_UIRectangle : public TouchZoneBase {
public:
    Ref<UIRect> uiRectangle;
    bool invertZone = false;

private:
    bool ContainsScreenPointFor(Vec2 screenPoint, const Camera& camera) const override;
};

/// A convex polygon, in the plane that the polygon itself names.
class TouchZone_TransformedPolygon : public TouchZoneBase {
public:
    Polygon2DWithTransform polygon{EPolygonPrimitive::Square};
    Color gizmoColor = colors::red;

private:
    bool ContainsScreenPointFor(Vec2 screenPoint, const Camera& camera) const override {
        return polygon.ContainsAsConvex(screenPoint, camera);
    }
    void DisplayGizmos(const Camera& /*camera*/) const override { polygon.DisplayLinesGizmos(gizmoColor); }
};

/// A rectangle in the plane of the zone's own object.
class TouchZone_TransformedRectangle : public TouchZoneBase {
public:
    Rectangle rectangle;
    Color gizmoColor = colors::red;

private:
    bool ContainsScreenPointFor(Vec2 screenPoint, const Camera& camera) const override {
        return rectangle.Contains(&Object(), camera, screenPoint);
    }
    void DisplayGizmos(const Camera& /*camera*/) const override {
        rectangle.DisplayLinesGizmos(&Object(), gizmoColor);
    }
};

}  // namespace coilrun
