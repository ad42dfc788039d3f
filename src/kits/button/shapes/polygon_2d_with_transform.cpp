/*
 * Places a flat polygon in an object's plane and answers questions about it in world, screen or
 * another object's terms. World points pass through ProjectIntoLocalSpace into the plane's 2D
 * coordinates, where polygon2D does the containment, overlap and push work. Vertices travel the
 * other way through TransformLocal2DPointIntoWorldSpace. Both directions rely on Space2DUtility,
 * which takes a null object to mean the world.
 */
#include "kits/button/shapes/polygon_2d_with_transform.h"

#include <algorithm>

#include "engine/core/geometry.h"
#include "engine/render/camera.h"
#include "engine/render/gizmo_utility.h"
#include "engine/scene/scene_object.h"

namespace coilrun {
namespace {

constexpr float vertexMarkRadius = 0.05f;

// Takes a ray from one object's space to another's by way of the world; either object may be null.
// The direction is the difference of two carried points, which cancels any translation. From the
// world into an unrotated, unscaled object at (5, 0, 0), direction (1, 0, 0) stays (1, 0, 0),
// whereas carried as a point it would become (-4, 0, 0).
Ray Carry(const Ray& ray, const SceneObject* from, const SceneObject* to) {
    const auto carry = [&](Vec3 point) {
        return Space2DUtility::ToLocal(to, Space2DUtility::ToWorld(from, point));
    };
    // The direction is not normalised, so distances along the ray mean the same in both spaces.
    return {carry(ray.origin), carry(ray.origin + ray.direction) - carry(ray.origin)};
}

}  // namespace

Vec3 Polygon2DWithTransform::GetVertex(int index) const {
    // The range is tested before the cast, which would turn -1 into a huge index. An empty polygon
    // fails the test for every index.
    const bool valid = index >= 0 && index < VertexCount();
    return TransformLocal2DPointIntoWorldSpace(valid ? polygon2D.Vertices()[static_cast<std::size_t>(index)]
                                                     : Vec2(0));
}

std::vector<Vec3> Polygon2DWithTransform::GetVertices() const {
    std::vector<Vec3> world;
    for (const Vec2 vertex : polygon2D.Vertices())
        world.push_back(TransformLocal2DPointIntoWorldSpace(vertex));
    return world;
}

void Polygon2DWithTransform::AddVertex(Vec3 point, const SceneObject* relativeTo) {
    // The null camera means a straight drop onto the plane, so any height of the point above it is
    // lost.
    AddLocalVertex(ProjectIntoLocalSpace(Space2DUtility::ToWorld(relativeTo, point), nullptr));
}

Vec3 Polygon2DWithTransform::TransformLocal2DPointIntoWorldSpace(Vec2 point) const {
    return Space2DUtility::ToWorld(polygonXYPlaneTransform, {point, 0});
}

Vec2 Polygon2DWithTransform::ProjectIntoLocalSpace(Vec3 worldPoint, const Camera* camera) const {
    if (polygonXYPlaneTransform && camera) {
        // Going to the screen and back gives the ray on which a viewer sees the point, so the
        // result is where the point appears to lie on the plane.
        const Ray sight = camera->ScreenPointToRay(camera->WorldToScreenPoint(worldPoint));
        // A miss leaves a zero world point, which is still converted below. For an unrotated,
        // unscaled object at (5, 0, 0) the result is then (-5, 0), not (0, 0).
        worldPoint = RaycastPolygonPlane(sight).value_or(PlaneHit{}).point;
    }
    // Narrowing to two coordinates discards the local z, which is the straight drop.
    return Space2DUtility::ToLocal(polygonXYPlaneTransform, worldPoint);
}

Vec3 Polygon2DWithTransform::ProjectLocalPositionIntoPolygonPlane(Vec3 localPosition,
                                                                  const Camera* camera) const {
    const Vec3 worldPoint = Space2DUtility::ToWorld(polygonXYPlaneTransform, localPosition);
    // Without a camera the trip to the world and back returns the same position, apart from
    // rounding.
    return {ProjectIntoLocalSpace(worldPoint, camera), localPosition.z};
}

std::vector<Vec2> Polygon2DWithTransform::GetPolygonVerticesInLocalSpace(const Polygon2DWithTransform& other,
                                                                         const Camera* camera) const {
    std::vector<Vec2> local;
    // The other polygon's own plane takes its vertices into the world, and this polygon's plane
    // takes them out again. Their number and order are kept.
    for (const Vec3 vertex : other.GetVertices()) local.push_back(ProjectIntoLocalSpace(vertex, camera));
    return local;
}

std::optional<PlaneHit> Polygon2DWithTransform::RaycastPolygonPlane(const Ray& ray) const {
    return Space2DUtility::Compute2DObjectPlane(polygonXYPlaneTransform).Raycast(ray);
}

std::optional<PlaneHit> Polygon2DWithTransform::Raycast(const Ray& ray) const {
    const std::optional<PlaneHit> hit = RaycastPolygonPlane(ray);
    // No camera is needed here, because the hit already lies on the plane.
    return hit && ContainsAsConvex(hit->point, nullptr) ? hit : std::nullopt;
}

std::optional<Polygon2D::Hit> Polygon2DWithTransform::RaycastPerimeter(const Ray& ray,
                                                                       const SceneObject* referential) const {
    const auto hit = polygon2D.RaycastPerimeter(Carry(ray, referential, polygonXYPlaneTransform));
    if (!hit) return std::nullopt;
    // Point and normal are packed as a ray so that Carry treats one as a position and the other as
    // a direction.
    const Ray normal = Carry({{hit->point, 0}, {hit->normal, 0}}, polygonXYPlaneTransform, referential);
    // The distance needs no conversion, since Carry leaves the direction's length unnormalised.
    // The normal does need normalising again, because an object's scale can change its length.
    return Polygon2D::Hit{hit->distance, normal.origin, NormalizeOrZero(Vec2(normal.direction))};
}

bool Polygon2DWithTransform::ContainsAsConvex(Vec2 screenPoint, const Camera& camera) const {
    return Raycast(camera.ScreenPointToRay(screenPoint)).has_value();
}

bool Polygon2DWithTransform::ContainsAsConvex(Vec3 worldPoint, const Camera* camera) const {
    return polygon2D.ContainsAsConvex(ProjectIntoLocalSpace(worldPoint, camera));
}

bool Polygon2DWithTransform::ContainsAsConvex(WorldPoints points, const Camera* camera) const {
    // An empty set of points counts as contained. For a convex polygon, having all the vertices of
    // another polygon inside means having the whole of it inside.
    return std::ranges::all_of(points, [&](Vec3 point) { return ContainsAsConvex(point, camera); });
}

bool Polygon2DWithTransform::ContainsAtLeastAPointAsConvex(WorldPoints points, const Camera* camera) const {
    // An empty set gives false here, the opposite of the test for all points.
    return std::ranges::any_of(points, [&](Vec3 point) { return ContainsAsConvex(point, camera); });
}

bool Polygon2DWithTransform::Overlaps(const Polygon2DWithTransform& other, const Camera* camera) const {
    return polygon2D.Overlaps(GetPolygonVerticesInLocalSpace(other, camera));
}

Vec2 Polygon2DWithTransform::ComputeLocalPushVectorToKeepInsideBounds(const Polygon2DWithTransform& other,
                                                                      const Camera* camera,
                                                                      float skinThickness) const {
    // The other polygon is first brought into this one's plane, so the push is in this polygon's
    // local units and must be transformed before it can move anything in the world.
    return polygon2D.ComputePushVectorToKeepInsideBounds(GetPolygonVerticesInLocalSpace(other, camera),
                                                         skinThickness);
}

Vec2 Polygon2DWithTransform::ComputePushVectorAlongALocalDirectionToGetInsidePolygon(
    Vec2 direction, const Polygon2DWithTransform& other, const Camera* camera) const {
    // The direction is passed on unconverted and must already be local to this polygon's plane.
    // Note that the two arguments swap places in the inner call.
    return polygon2D.ComputePushVectorAlongDirectionToGetInsidePolygon(
        GetPolygonVerticesInLocalSpace(other, camera), direction);
}

void Polygon2DWithTransform::DisplayGizmos(Color color) const {
    DisplayLinesGizmos(color);
    DisplayVerticesGizmos(color);
    DisplayTransformGizmos(color);
}

void Polygon2DWithTransform::DisplayLinesGizmos(Color color) const {
    GizmoUtility::DrawOutline(GetVertices(), color);
}

void Polygon2DWithTransform::DisplayVerticesGizmos(Color color) const {
    // This has to be a named object: a temporary would be destroyed at the end of its own
    // statement, before the first circle is drawn.
    const GizmoColor scope(color);
    for (const Vec3 vertex : GetVertices()) DebugLines::DrawCircle(vertex, vertexMarkRadius);
}

void Polygon2DWithTransform::DisplayTransformGizmos(Color color) const {
    const GizmoColor scope(color);
    // The ends are transformed as points, so each line shows the object's scale as well as its
    // rotation: a scale of 2 along x draws that axis 2 units long.
    for (const Vec2 axis : {Vec2(1, 0), Vec2(0, 1)}) {
        DebugLines::Draw(TransformLocal2DPointIntoWorldSpace({0, 0}),
                         TransformLocal2DPointIntoWorldSpace(axis));
    }
    DrawNormalGizmo(color);
}

void Polygon2DWithTransform::DrawNormalGizmo(Color color) const {
    const GizmoColor scope(color);
    const Vec3 origin = TransformLocal2DPointIntoWorldSpace({0, 0});
    // The plane's normal has unit length, so unlike the axes this line does not grow with the
    // object's scale.
    DebugLines::Draw(origin, origin + Space2DUtility::Compute2DObjectPlane(polygonXYPlaneTransform).normal);
}

}  // namespace coilrun
