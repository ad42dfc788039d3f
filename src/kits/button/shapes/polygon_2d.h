#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace coilrun {

enum class EPolygonPrimitive { Square };

/// A convex polygon. Its vertices run clockwise, so the inside is on the right of each edge.
class Polygon2D {
public:
    using Points = std::span<const Vec2>;

    struct PolygonCollisionResult {
        bool WillIntersect = false;
        bool Intersect = false;
        /// The shortest move of the first polygon that prevents the coming overlap.
        Vec2 MinimumTranslationVector{};
    };

    struct Interval {
        float min = 0;
        float max = 0;
    };

    struct Hit {
        /// In lengths of the ray's direction.
        float distance = 0;
        Vec2 point{};
        /// Toward the inside of the polygon.
        Vec2 normal{};
    };

    Polygon2D() = default;
    explicit Polygon2D(EPolygonPrimitive primitive) { MakeInto(primitive); }

    const std::vector<Vec2>& Vertices() const { return vertices; }
    int VertexCount() const { return static_cast<int>(vertices.size()); }
    void Clear() { vertices.clear(); }
    void AddVertex(Vec2 vertex) { vertices.push_back(vertex); }
    void MakeInto(EPolygonPrimitive primitive);
    /// Of side 1, around the origin.
    void MakeIntoASquare();

    // Bounds; all are zero without vertices

    static Vec2 ComputeCenter(Points points);
    Vec2 ComputeMin() const;
    Vec2 ComputeMax() const;
    Vec2 ComputeSize() const { return ComputeMax() - ComputeMin(); }
    float ComputeWidth() const { return ComputeSize().x; }
    float ComputeHeight() const { return ComputeSize().y; }

    // Containment and collision

    /// A point on an edge is inside only with some tolerance. A polygon without vertices contains every
    /// point.
    bool ContainsAsConvex(Vec2 point, float tolerance = 0) const;
    /// Whether the point is on the left of the segment, or within the tolerance of it.
    static bool IsInHalfSpace(Vec2 begin, Vec2 end, Vec2 point, float tolerance);
    bool Overlaps(Points other) const { return PolygonCollision(vertices, other, {0, 0}).Intersect; }
    /// A separating-axis test, with `a` about to move by `velocity`. An empty polygon meets nothing.
    static PolygonCollisionResult PolygonCollision(Points a, Points b, Vec2 velocity);
    static Interval ProjectPolygon(Vec2 axis, Points points);
    /// Negative when they overlap.
    static float IntervalDistance(Interval a, Interval b) {
        return a.min < b.min ? b.min - a.max : a.min - b.max;
    }

    // Rays; their z is ignored

    /// Where a ray from outside enters.
    std::optional<Hit> Raycast(const Ray& ray, float maxDistance = infinity) const;
    /// Where a ray from either side first meets an edge.
    std::optional<Hit> RaycastPerimeter(const Ray& ray, float maxDistance = infinity) const;
    static std::optional<float> RayIntersectsSegment(const Ray& ray, Vec2 p0, Vec2 p1,
                                                     float maxDistance = infinity);

    // Distances

    /// From the point to the nearest point of the segment.
    static Vec2 DistanceVectorPointToSegment(Vec2 begin, Vec2 end, Vec2 point);
    static float DistancePointToSegment(Vec2 begin, Vec2 end, Vec2 point);
    /// 0 for a point inside. `toBounds` leads from the point to the nearest edge.
    static float DistancePointToConvexBounds(Vec2 point, Points points, Vec2* toBounds = nullptr);
    float DistancePointToPolygon(Vec2 point, Vec2* toPolygon = nullptr) const {
        return DistancePointToConvexBounds(point, vertices, toPolygon);
    }

    // Pushing points back in

    /// The largest push on each axis. The bounds first grow by the skin's thickness.
    static Vec2 ComputePushVectorToKeepInsideBounds(Points points, Vec2 min, Vec2 max,
                                                    float skinThickness = 0);
    Vec2 ComputePushVectorToKeepInsideBounds(Points points, float skinThickness = 0) const {
        return ComputePushVectorToKeepInsideBounds(points, ComputeMin(), ComputeMax(), skinThickness);
    }
    /// 0 for a vertex that is inside already, or that would miss the polygon.
    float ComputePushDistanceAlongADirectionToGetInsidePolygon(Vec2 direction, Vec2 vertex) const;
    /// `direction`, as given, times the longest of the points' distances.
    Vec2 ComputePushVectorAlongDirectionToGetInsidePolygon(Points points, Vec2 direction) const;

    static Vec2 RightPerp(Vec2 v) { return {-v.y, v.x}; }
    static Vec2 LeftPerp(Vec2 v) { return {v.y, -v.x}; }

private:
    std::vector<Vec2> vertices;
};

}  // namespace coilrun
