/*
 * Geometry for convex polygons: containment, collision, ray hits, distances and pushes back
 * inside. Most queries walk the edges with `ForEachEdge` and test the side of a point by the sign
 * of `Cross`, so they depend on the clockwise order of the vertices. Collision and bounds rest on
 * `ProjectPolygon` instead, which reduces a polygon to its extent along an axis.
 */
#include "kits/button/shapes/polygon_2d.h"

#include <numeric>

#include "engine/core/geometry.h"

namespace coilrun {
namespace {

using Points = Polygon2D::Points;
using Hit = Polygon2D::Hit;

/// Calls `visit(from, to)` for each edge, starting with the one that ends at vertex `first`.
template <class Visit>
void ForEachEdge(Points points, const Visit& visit, std::size_t first = 0) {
    const std::size_t count = points.size();
    // Adding `count` before subtracting 1 keeps the unsigned index from wrapping at 0. Four points
    // with `first` 1 give the edges 0-1, 1-2, 2-3 and 3-0. Without points the loop never runs, so
    // there is no modulo by zero.
    for (std::size_t i = first; i < first + count; ++i)
        visit(points[(i + count - 1) % count], points[i % count]);
}

/// Positive when `b` turns left from `a`.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

void KeepNearest(std::optional<Hit>& nearest, const Ray& ray, float distance, Vec2 edge) {
    if (nearest && nearest->distance <= distance) return;
    // On a clockwise polygon this perpendicular points inward: the square's left edge runs along
    // (0, 1) and gives (1, 0).
    nearest = {distance, Vec2(PointAlong(ray, distance)), NormalizeOrZero(Polygon2D::LeftPerp(edge))};
}

}  // namespace

void Polygon2D::MakeInto(EPolygonPrimitive primitive) {
    if (primitive == EPolygonPrimitive::Square) MakeIntoASquare();
}

void Polygon2D::MakeIntoASquare() {
    vertices = {{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}};
}

Vec2 Polygon2D::ComputeCenter(Points points) {
    if (points.empty()) return {0, 0};
    // This is the mean of the vertices, not the centre of area, so vertices crowded on one side
    // pull it over.
    return std::accumulate(points.begin(), points.end(), Vec2(0)) / static_cast<float>(points.size());
}

Vec2 Polygon2D::ComputeMin() const {
    return {ProjectPolygon({1, 0}, vertices).min, ProjectPolygon({0, 1}, vertices).min};
}

Vec2 Polygon2D::ComputeMax() const {
    return {ProjectPolygon({1, 0}, vertices).max, ProjectPolygon({0, 1}, vertices).max};
}

bool Polygon2D::ContainsAsConvex(Vec2 point, float tolerance) const {
    bool inside = true;
    // The edge is passed reversed, because `IsInHalfSpace` accepts the left side and the inside
    // lies on the right.
    ForEachEdge(vertices,
                [&](Vec2 from, Vec2 to) { inside = inside && IsInHalfSpace(to, from, point, tolerance); });
    return inside;
}

bool Polygon2D::IsInHalfSpace(Vec2 begin, Vec2 end, Vec2 point, float tolerance) {
    // The comparison is strict, so a point exactly on the line has a cross product of 0 and passes
    // only through the tolerance.
    return Cross(end - begin, point - begin) > 0 ||
           (tolerance > 0 && DistancePointToSegment(begin, end, point) <= tolerance);
}

Polygon2D::PolygonCollisionResult Polygon2D::PolygonCollision(Points a, Points b, Vec2 velocity) {
    if (a.empty() || b.empty()) return {};
    const Vec2 towardA = ComputeCenter(a) - ComputeCenter(b);
    PolygonCollisionResult result{.WillIntersect = true, .Intersect = true};
    float shallowest = infinity;

    const auto testAxisOf = [&](Vec2 from, Vec2 to) {
        // The axis has unit length, so that overlaps on different axes can be compared as
        // distances.
        const Vec2 axis = NormalizeOrZero(RightPerp(to - from));
        // A repeated vertex has no axis, and would pass for the shallowest overlap.
        if (axis == Vec2(0)) return;
        Interval shadowA = ProjectPolygon(axis, a);
        const Interval shadowB = ProjectPolygon(axis, b);
        // Measured before the sweep, so `Intersect` describes the present positions. Touching
        // shadows have a distance of 0 and still count as meeting.
        if (IntervalDistance(shadowA, shadowB) > 0) result.Intersect = false;

        // Stretches the shadow of `a` over its whole path instead of moving it: [0, 1] with a
        // sweep of 3 becomes [0, 4].
        const float sweep = glm::dot(axis, velocity);
        (sweep < 0 ? shadowA.min : shadowA.max) += sweep;
        const float gap = IntervalDistance(shadowA, shadowB);
        if (gap > 0) result.WillIntersect = false;
        if (std::abs(gap) >= shallowest) return;
        shallowest = std::abs(gap);
        // The push follows the axis with the least overlap, turned toward `a`. For unit squares
        // with `b` 0.75 to the right and no velocity, the overlaps are 0.25 in x and 1 in y, so
        // the result is (-0.25, 0).
        result.MinimumTranslationVector = (glm::dot(axis, towardA) < 0 ? -axis : axis) * shallowest;
    };
    ForEachEdge(a, testAxisOf, 1);
    ForEachEdge(b, testAxisOf, 1);

    if (!result.WillIntersect) result.MinimumTranslationVector = {0, 0};
    return result;
}

Polygon2D::Interval Polygon2D::ProjectPolygon(Vec2 axis, Points points) {
    // Without this, an empty polygon would return the inverted infinite interval below, and the
    // bounds would not be zero.
    if (points.empty()) return {};
    Interval shadow{infinity, -infinity};
    for (const Vec2 point : points) {
        const float along = glm::dot(axis, point);
        shadow = {std::min(shadow.min, along), std::max(shadow.max, along)};
    }
    return shadow;
}

std::optional<Hit> Polygon2D::Raycast(const Ray& ray, float maxDistance) const {
    std::optional<Hit> nearest;
    int crossings = 0;
    ForEachEdge(vertices, [&](Vec2 from, Vec2 to) {
        const std::optional<float> distance = RayIntersectsSegment(ray, from, to);
        if (!distance) return;
        // Counted before the distance limit is applied, because the parity below needs the
        // crossings along the whole ray.
        ++crossings;
        if (*distance <= maxDistance) KeepNearest(nearest, ray, *distance, to - from);
    });
    // An odd count means that the ray started inside. From (-2, 0) along (1, 0) the unit square is
    // crossed at 1.5 and 2.5, so the hit is at 1.5; from the origin there is one crossing and no
    // hit.
    return crossings % 2 == 0 ? nearest : std::nullopt;
}

std::optional<Hit> Polygon2D::RaycastPerimeter(const Ray& ray, float maxDistance) const {
    std::optional<Hit> nearest;
    ForEachEdge(vertices, [&](Vec2 from, Vec2 to) {
        const std::optional<float> distance = RayIntersectsSegment(ray, from, to, maxDistance);
        // There is no parity test here, so a start inside also hits; an edge at distance 0 is
        // passed over.
        if (distance && *distance > 0) KeepNearest(nearest, ray, *distance, to - from);
    });
    return nearest;
}

std::optional<float> Polygon2D::RayIntersectsSegment(const Ray& ray, Vec2 p0, Vec2 p1, float maxDistance) {
    const Vec2 direction(ray.direction);
    const Vec2 toSegment = p0 - Vec2(ray.origin);
    const float denominator = Cross(p1 - p0, direction);
    // The denominator vanishes when the ray runs parallel to the edge, or when either has no
    // length; dividing by it would be meaningless.
    if (std::abs(denominator) <= std::numeric_limits<float>::denorm_min()) return std::nullopt;
    const float alongRay = Cross(p1 - p0, toSegment) / denominator;
    const float alongSegment = Cross(direction, toSegment) / denominator;
    const bool hits = alongRay >= 0 && alongRay <= maxDistance && alongSegment >= 0 && alongSegment <= 1;
    return hits ? std::optional(alongRay) : std::nullopt;
}

Vec2 Polygon2D::DistanceVectorPointToSegment(Vec2 begin, Vec2 end, Vec2 point) {
    const Vec2 segment = end - begin;
    const float squaredLength = glm::dot(segment, segment);
    // Clamping keeps the nearest point on the segment: from (0, 0) to (4, 0), the point (6, 3) has
    // share 1.5, cut to 1, and the result is (-2, -3). A segment without length uses `begin`.
    const float share = squaredLength > 0 ? Clamp01(glm::dot(point - begin, segment) / squaredLength) : 0;
    return Lerp(begin, end, share) - point;
}

float Polygon2D::DistancePointToSegment(Vec2 begin, Vec2 end, Vec2 point) {
    return glm::length(DistanceVectorPointToSegment(begin, end, point));
}

float Polygon2D::DistancePointToConvexBounds(Vec2 point, Points points, Vec2* toBounds) {
    std::optional<Vec2> shortest;
    ForEachEdge(points, [&](Vec2 from, Vec2 to) {
        // Skips the edges that have the point on their inner side. If that is all of them,
        // `shortest` stays empty and the distance is 0.
        if (!IsInHalfSpace(from, to, point, 0)) return;
        const Vec2 toEdge = DistanceVectorPointToSegment(from, to, point);
        if (!shortest || glm::length(toEdge) < glm::length(*shortest)) shortest = toEdge;
    });
    const Vec2 found = shortest.value_or(Vec2(0));
    if (toBounds) *toBounds = found;
    return glm::length(found);
}

Vec2 Polygon2D::ComputePushVectorToKeepInsideBounds(Points points, Vec2 min, Vec2 max, float skinThickness) {
    // A negative thickness may turn the bounds inside out.
    const Vec2 low = glm::min(min - skinThickness, max + skinThickness);
    const Vec2 high = glm::max(min - skinThickness, max + skinThickness);
    Vec2 largest(0);
    for (const Vec2 point : points) {
        const Vec2 push = glm::clamp(point, low, high) - point;
        // The axes are compared separately, so x and y may come from different points. Pushes of 2
        // and -3 leave -3.
        largest = {LargerMagnitude(largest.x, push.x), LargerMagnitude(largest.y, push.y)};
    }
    return largest;
}

float Polygon2D::ComputePushDistanceAlongADirectionToGetInsidePolygon(Vec2 direction, Vec2 vertex) const {
    if (ContainsAsConvex(vertex)) return 0;
    // The direction is normalised so that the hit distance is a true length. A miss falls back to
    // the 0 of an empty `Hit`.
    return Raycast({{vertex, 0}, {NormalizeOrZero(direction), 0}}).value_or(Hit{}).distance;
}

Vec2 Polygon2D::ComputePushVectorAlongDirectionToGetInsidePolygon(Points points, Vec2 direction) const {
    float longest = 0;
    for (const Vec2 point : points) {
        longest = std::max(longest, ComputePushDistanceAlongADirectionToGetInsidePolygon(direction, point));
    }
    return direction * longest;
}

}  // namespace coilrun
