/*
 * Casts a ray upward from the player's head and reports a near miss when a sighted block goes
 * unhit for TimeOut seconds. Update either looks for a block or times the one it has seen; any
 * block hit discards the sighting.
 */
#include "features/near_miss/near_caster.h"

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "gameplay/pieces/block_collider.h"
#include "gameplay/snake/ball_snake.h"

namespace coilrun {

bool NearCaster::HasMainSnake() {
    const BallSnake* player = BallSnakeManager::Player();
    return player && player->MainBall();
}

Vec2 NearCaster::Origin() {
    return HasMainSnake() ? BallSnakeManager::Player()->Position_Physical() : Vec2(0);
}

void NearCaster::OnEnable() {
    Block_Collider::OnAnyBlockHit.Subscribe(this, &NearCaster::OnBlockHit);
}

void NearCaster::OnDisable() {
    Block_Collider::OnAnyBlockHit.Unsubscribe(this);
}

void NearCaster::Update() {
    if (!Game::Instance()->IsGameStarted() || !HasMainSnake()) return;
    if (!seenCollider) SendRay();
    if (!seenCollider) return;

    time += Time::Delta();
    if (time < TimeOut) return;
    // Cleared before the event goes out, so that listeners find the caster ready for a new
    // sighting. seenPosition is left as it was.
    ForgetSighting();
    OnNear.Raise(seenPosition);
}

void NearCaster::SendRay() {
    // Time counts here only while no sighting is pending, so the pause follows a sighting's end,
    // whether by a miss or a hit.
    if (cooldownTime < Cooldown) {
        cooldownTime += Time::Delta();
    } else if (const auto hit = Physics(Object().GetScene()).Raycast(Origin(), {0, 1}, Distance, LayerMask)) {
        seenCollider = true;
        cooldownTime = 0;
        seenPosition = {hit->point, 0};
    }
}

void NearCaster::ForgetSighting() {
    time = 0;
    seenCollider = false;
}

}  // namespace coilrun
