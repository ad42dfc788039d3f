/*
 * Registers colliders with their scene's Simulation while they are enabled. Changing a DynamicBody
 * only flags the collider, and the simulation rebuilds its body at the next match.
 */
#include "engine/physics/collider.h"

#include "engine/physics/simulation.h"
#include "engine/scene/scene.h"

namespace coilrun {

bool Collider::OverlapPoint(Vec2 point) const {
    // The enabled check must come first, because Contains looks the collider up by a slot that is
    // valid only while it is registered.
    return IsActiveAndEnabled() && Object().GetScene().Service<Simulation>().Contains(*this, point);
}

void Collider::OnEnable() {
    ++life;
    Object().GetScene().Service<Simulation>().Add(*this);
}

void Collider::OnDisable() {
    Object().GetScene().Service<Simulation>().Remove(*this);
}

void DynamicBody::RebuildCollider() {
    if (auto* collider = Object().Get<Collider>()) collider->reshaped = true;
}

}  // namespace coilrun
