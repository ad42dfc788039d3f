/*
 * Supplies the plane geometry for flat objects: it derives a plane from an object, meets it with
 * rays and converts points between local and world space. A screen point becomes a camera ray,
 * then a world hit, then a local point if asked for, and a miss at the plane is passed along as an
 * empty result.
 */
#include "kits/button/shapes/space_2d_utility.h"

#include "engine/core/geometry.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace coilrun {
namespace {

/// Wide enough for the rounding in a quarter turn, so that a plane seen edge-on counts as parallel.
constexpr float parallelBelow = 1e-6f;

}  // namespace

std::optional<PlaneHit> Plane::Raycast(const Ray& ray) const {
    const float approach = glm::dot(ray.direction, normal);
    // Scaling the tolerance by the direction's length judges long and short directions alike. A
    // zero direction also stops here, as 0 <= 0, so the division below never sees a zero.
    if (std::abs(approach) <= parallelBelow * glm::length(ray.direction)) return std::nullopt;
    // Solves the plane's equation for a point along the ray, counted in lengths of the direction.
    // For the default plane, origin (0, 0, -10) and direction (0, 0, 2) give -10 / -2 = 5.
    const float along = -(glm::dot(ray.origin, normal) + distance) / approach;
    // A ray that starts exactly on the plane gives zero and so counts as a miss.
    return along > 0 ? std::optional(PlaneHit{PointAlong(ray, along), along}) : std::nullopt;
}

Plane Space2DUtility::Compute2DObjectPlane(const SceneObject* transform) {
    if (!transform) return {};
    const Vec3 normal = NormalizeOrZero(transform->Rotation() * Vec3(0, 0, -1));
    // Chosen so that the object's position satisfies the equation: unrotated at (0, 0, 3), the dot
    // product is -3 and the distance 3.
    return {normal, -glm::dot(normal, transform->Position())};
}

Vec3 Space2DUtility::ToWorld(const SceneObject* transform, Vec3 localPoint) {
    return transform ? transform->ToWorld(localPoint) : localPoint;
}

Vec3 Space2DUtility::ToLocal(const SceneObject* transform, Vec3 worldPoint) {
    return transform ? transform->ToLocal(worldPoint) : worldPoint;
}

std::optional<Vec3> Space2DUtility::ProjectScreenPointOn2DObjectInWorldSpace(const SceneObject* transform,
                                                                             const Camera& camera,
                                                                             Vec2 screenPoint) {
    const auto hit = Compute2DObjectPlane(transform).Raycast(camera.ScreenPointToRay(screenPoint));
    return hit ? std::optional(hit->point) : std::nullopt;
}

std::optional<Vec3> Space2DUtility::ProjectScreenPointOn2DObjectInLocalSpace(const SceneObject* transform,
                                                                             const Camera& camera,
                                                                             Vec2 screenPoint) {
    const auto point = ProjectScreenPointOn2DObjectInWorldSpace(transform, camera, screenPoint);
    return point ? std::optional(ToLocal(transform, *point)) : std::nullopt;
}

}  // namespace coilrun
