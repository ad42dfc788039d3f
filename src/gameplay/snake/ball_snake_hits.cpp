/*
 * Carries a snake through a hit and the pause after it. Hit takes the head off the front of the
 * list, then either promotes the next ball or ends in Death. A hit on a block also starts a
 * cooldown that FixedStep counts down, and CanHit refuses further hits until it has run out.
 * Scoring is separate: NotifyBlockScore works out the points and AddScore shares them between
 * snake and run.
 */
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "framework/score/score_manager.h"
#include "gameplay/fury/fury_controller.h"
#include "gameplay/modes/color_mode_manager.h"
#include "gameplay/pieces/block.h"
#include "gameplay/snake/ball.h"
#include "gameplay/snake/ball_movement_controller.h"
#include "gameplay/snake/ball_movement_manager.h"
#include "gameplay/snake/ball_snake.h"
#include "gameplay/versus/versus_mode_manager.h"

namespace coilrun {
namespace {

/// A ball that merely grazes a solid is not in it.
constexpr float overlapShare = 0.9f;

}  // namespace

bool BallSnake::InFury() const {
    return furyController && furyController->FuryInProgress();
}

bool BallSnake::Invincible() const {
    return invincible || InFury() || BallMovementManager::Instance()->Invincible();
}

// Blocks are pooled, so the same address may later be another block. If the count stored at the
// hit was 3 and the block now says 4, it has been returned since and the answer is null.
Block* BallSnake::CurrentHitBlock() const {
    return currentHitBlock && currentHitBlock->TimesReturned() == currentHitBlockUse ? currentHitBlock.Get()
                                                                                     : nullptr;
}

bool BallSnake::Hit(Ball& ball, Block* block) {
    if (!CanHit(ball)) return false;
    // A hit without a block starts no cooldown and leaves the hit count as it was.
    if (block) StartCooldown(*block);
    // The trail must reach the head's present place before the head is lost, since the promotion
    // works on that trail.
    UpdateSnake();

    const Vec3 position = ball.Position();
    const bool mayMove = ball.movementController->EnableMovement();
    balls.erase(balls.begin());
    ball.Kill();
    // Listeners run between the loss and the promotion: MainBall() is already the next ball, or
    // null after the last one.
    onHit.Raise(currentBlockHitCount);
    if (balls.empty()) {
        deathPosition = position;
        deathBlock = block;
        Death();
    } else {
        PromoteNextBall(position);
        // A head frozen against a block still lands its hit, which must not thaw the snake.
        MainBall()->movementController->SetEnableMovement(mayMove);
    }
    onSnakeLengthChange.Raise();
    return true;
}

void BallSnake::PromoteNextBall(Vec3 lostHead) {
    Ball& head = *MainBall();
    const Vec3 position = head.Position();
    // The lost stretch has to go before the body is laid, or the trail would run up to the old
    // head and back.
    trail.DropLostHead(lostHead, position);
    // The trail starts at the lost head's x but at the new head's height. Laying moves the
    // followers only, never the head itself.
    LayBody({lostHead.x, position.y, position.z});
    head.movementController->SetActive(true);
    // The trail cuts corners, so a body ball may lie where no head could be.
    if (Physics(Object().GetScene()).OverlapsFixedSolid(position, head.Radius() * overlapShare)) {
        head.movementController->SetPosition_Physical(lostHead);
        head.movementController->OnDown();
    }
    Renumber();
}

void BallSnake::StartCooldown(Block& block) {
    isHitting = true;
    // This compares with the previous block, so it must come before the block is replaced. The
    // delay is then read from the new count: a third hit in a row evaluates the curve at 3.
    currentBlockHitCount = CurrentHitBlock() == &block ? currentBlockHitCount + 1 : 1;
    currentHitBlock = block;
    currentHitBlockUse = block.TimesReturned();
    UpdateDelayBetweenHits();
    remainingTimeBeforeCanHitAgain = currentDelayBetweenHits;
}

void BallSnake::UpdateDelayBetweenHits() {
    const ColorModeManager* colorMode =
        ColorModeManager::ModeEnabled() ? ColorModeManager::Instance() : nullptr;
    const KeyCurve& curve = BallMovementManager::Instance()->delayBetweenHitByHitCountCurve;
    currentDelayBetweenHits = colorMode && colorMode->overrideDelayBetweenHit
                                  ? colorMode->delayBetweenHit
                                  : curve.Evaluate(static_cast<float>(currentBlockHitCount));
}

void BallSnake::FixedStep() {
    // Copied before the countdown, so it stays true for one step after the cooldown ends. With a
    // delay of 0.05 and steps of 0.02, isHitting falls in the third step and this in the fourth.
    wasHittingLastFrame = isHitting;
    if (!isHitting) return;
    remainingTimeBeforeCanHitAgain -= Time::Delta();
    isHitting = remainingTimeBeforeCanHitAgain > 0;
}

void BallSnake::NotifyBlockScore(const Block& block) {
    if (VersusModeManager::ModeEnabled()) return;
    // An invincible snake earns the block's whole value, any other 1. Points won in fury stay out
    // of the snake's score, so they do not speed it up.
    AddScore(Invincible() ? block.Value() : 1, !InFury());
}

void BallSnake::AddScore(int value, bool addToSnakeScore) {
    if (addToSnakeScore) snakeScore = SaturatingAdd(snakeScore, value);
    if (player) ScoreManager::Instance()->AddScore(value);
}

}  // namespace coilrun
