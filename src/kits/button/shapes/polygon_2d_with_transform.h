#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "kits/button/shapes/polygon_2d.h"
#include "kits/button/shapes/space_2d_utility.h"

namespace coilrun {

/// A polygon in the plane of an object. Given a camera, a world point is first moved onto that plane along
/// the line of sight; without one it is dropped straight onto it.
class Polygon2DWithTransform {
public:
    using WorldPoints = std::span<const Vec3>;

    /// When empty, the world's own plane z = 0.
    Ref<SceneObject> polygonXYPlaneTransform;
    Polygon2D polygon2D;

    Polygon2DWithTransform() = default;
    explicit Polygon2DWithTransform(EPolygonPrimitive primitive) : polygon2D(primitive) {}

    // Vertices, in the world unless called local

    int VertexCount() const { return polygon2D.VertexCount(); }
    /// The plane's origin for an index out of range.
    Vec3 GetVertex(int index) const;
    std::vector<Vec3> GetVertices() const;
    void ClearVertices() { polygon2D.Clear(); }
    /// The point is in the space of `relativeTo` when there is one.
    void AddVertex(Vec3 point, const SceneObject* relativeTo = nullptr);
    void AddLocalVertex(Vec2 point) { polygon2D.AddVertex(point); }

    Vec2 ComputeLocalMin() const { return polygon2D.ComputeMin(); }
    Vec2 ComputeLocalMax() const { return polygon2D.ComputeMax(); }
    Vec2 ComputeLocalSize() const { return polygon2D.ComputeSize(); }
    float ComputeLocalWidth() const { return polygon2D.ComputeWidth(); }
    float ComputeLocalHeight() const { return polygon2D.ComputeHeight(); }

    // Changes of space

    Vec3 TransformLocal2DPointIntoWorldSpace(Vec2 point) const;
    /// A line of sight that misses the plane gives the world's origin.
    Vec2 ProjectIntoLocalSpace(Vec3 worldPoint, const Camera* camera) const;
    /// Keeps the position's z.
    Vec3 ProjectLocalPositionIntoPolygonPlane(Vec3 localPosition, const Camera* camera) const;
    std::vector<Vec2> GetPolygonVerticesInLocalSpace(const Polygon2DWithTransform& other,
                                                     const Camera* camera) const;

    // Rays

    std::optional<PlaneHit> RaycastPolygonPlane(const Ray& ray) const;
    std::optional<PlaneHit> Raycast(const Ray& ray) const;
    /// A cast within the plane. The ray and the hit are in the space of `referential`.
    std::optional<Polygon2D::Hit> RaycastPerimeter(const Ray& ray, const SceneObject* referential) const;

    // Containment

    bool ContainsAsConvex(Vec2 screenPoint, const Camera& camera) const;
    bool ContainsAsConvex(Vec3 worldPoint, const Camera* camera) const;
    bool ContainsAsConvex(WorldPoints points, const Camera* camera) const;
    bool ContainsAsConvex(const Polygon2DWithTransform& other, const Camera* camera) const {
        return ContainsAsConvex(other.GetVertices(), camera);
    }
    bool ContainsAtLeastAPointAsConvex(WorldPoints points, const Camera* camera) const;
    bool ContainsAtLeastAPointAsConvex(const Polygon2DWithTransform& other, const Camera* camera) const {
        return ContainsAtLeastAPointAsConvex(other.GetVertices(), camera);
    }
    bool Overlaps(const Polygon2DWithTransform& other, const Camera* camera) const;

    // Pushing another polygon back in

    Vec2 ComputeLocalPushVectorToKeepInsideBounds(const Polygon2DWithTransform& other, const Camera* camera,
                                                  float skinThickness = 0) const;
    Vec2 ComputePushVectorAlongALocalDirectionToGetInsidePolygon(Vec2 direction,
                                                                 const Polygon2DWithTransform& other,
                                                                 const Camera* camera) const;

    // Overlays

    void DisplayGizmos(Color color) const;
    void DisplayLinesGizmos(Color color) const;
    void DisplayVerticesGizmos(Color color) const;
    /// The plane's two axes and its normal.
    void DisplayTransformGizmos(Color color) const;
    void DrawNormalGizmo(Color color) const;
};

}  // namespace coilrun
