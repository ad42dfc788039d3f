#pragma once

#include <optional>
#include <span>

#include "engine/core/math.h"
#include "engine/core/symbol.h"

namespace coilrun {

class Collider;
class Scene;

struct RayHit {
    Collider* collider = nullptr;
    Vec2 point{};
    Vec2 normal{};
    float distance = 0;
};

/// A scene's physics world: `Physics(Scene::Main()).Raycast(...)`.
class Physics {
public:
    explicit Physics(Scene& scene) : scene(scene) {}

    /// Colliders on any two layers meet until told otherwise. Set it before they come near each other.
    void SetLayersCollide(Symbol a, Symbol b, bool collide);

    /// The nearest collider on one of the layers. One that the ray starts inside is not seen.
    std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float distance,
                                  std::span<const Symbol> layers);
    /// Whether the circle overlaps a solid collider that no `DynamicBody` moves.
    bool OverlapsFixedSolid(Vec2 centre, float radius);

    /// Moves the bodies by one fixed step and delivers their contacts. The runtime calls it.
    void Step();

private:
    Scene& scene;
};

}  // namespace coilrun
