#include "gameplay/pieces/block_collider.h"

#include "engine/physics/collider.h"
#include "gameplay/pieces/block.h"
#include "gameplay/snake/ball.h"
#include "gameplay/snake/ball_collider.h"

namespace coilrun {

void Block_Collider::Wake() {
    block->boxCollider->onContact.Subscribe(this, &Block_Collider::OnContact);
    block->boxCollider->onDecideBlocking.Subscribe(this, &Block_Collider::DecideBlocking);
}

void Block_Collider::OnContact(const Contact& contact) {
    Ball* ball = Hitter(contact);
    if (!ball) return;
    const unsigned use = block->TimesReturned();
    ball->Hit(block);
    // Scoring or dying can end a challenge, which clears the board inside that call.
    if (block->TimesReturned() == use) block->Hit(*ball);
    OnAnyBlockHit.Raise();
}

void Block_Collider::DecideBlocking(const Contact& contact, bool& blocking) {
    // A snake in fury would stutter at every block if it had to get up to speed again.
    const Ball* ball = Hitter(contact);
    if (ball && block->YieldsTo(*ball)) blocking = false;
}

Ball* Block_Collider::Hitter(const Contact& contact) {
    const bool fromBelow = std::abs(contact.normal.x) < contact.normal.y;
    Ball* ball = fromBelow ? Ball_Collider::BallOf(contact.other) : nullptr;
    return ball && ball->CanHit() ? ball : nullptr;
}

}  // namespace coilrun
