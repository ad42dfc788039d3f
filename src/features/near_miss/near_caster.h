#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

namespace coilrun {

/// Looks just ahead of the player's head. A block that it sees there, with no hit for a while after, was a
/// near miss.
class NearCaster : public Component {
public:
    /// Carries the world point at which the block was seen.
    static inline Event<Vec3> OnNear;

    std::vector<Symbol> LayerMask;
    /// Seconds after a sighting in which no block may be hit.
    float TimeOut = 0;
    /// Seconds without a ray once a sighting is over.
    float Cooldown = 0.25f;
    /// The length of the ray.
    float Distance = 1;

    static bool HasMainSnake();
    /// The player's head; the world's origin without one.
    static Vec2 Origin();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void SendRay();
    void OnBlockHit() { ForgetSighting(); }
    void ForgetSighting();

    /// Since the pending sighting.
    float time = 0;
    float cooldownTime = 0;
    bool seenCollider = false;
    Vec3 seenPosition{};
};

}  // namespace coilrun
