#pragma once

#include <optional>

#include "engine/core/math.h"

namespace coilrun {

class Camera;
class SceneObject;

/// Where a ray meets a plane, in the world.
struct PlaneHit {
    Vec3 point{};
    float distance = 0;
};

/// The points for which `dot(normal, point) + distance` is zero.
struct Plane {
    Vec3 normal{0, 0, -1};
    float distance = 0;

    /// Nothing for a ray that runs parallel or away.
    std::optional<PlaneHit> Raycast(const Ray& ray) const;
};

/// Works in the plane of a flat object, its local z = 0. A missing object stands for the world itself.
class Space2DUtility {
public:
    static Plane Compute2DObjectPlane(const SceneObject* transform);
    static Vec3 ToWorld(const SceneObject* transform, Vec3 localPoint);
    static Vec3 ToLocal(const SceneObject* transform, Vec3 worldPoint);

    static std::optional<Vec3> ProjectScreenPointOn2DObjectInWorldSpace(const SceneObject* transform,
                                                                        const Camera& camera,
                                                                        Vec2 screenPoint);
    static std::optional<Vec3> ProjectScreenPointOn2DObjectInLocalSpace(const SceneObject* transform,
                                                                        const Camera& camera,
                                                                        Vec2 screenPoint);
};

}  // namespace coilrun
