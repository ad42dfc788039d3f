/*
 * Decides what a hit does to a block and carries out its destruction. Hit asks TakeDamage whether
 * the block survives; a survivor flinches and is redrawn, any other goes to Kill, which subclasses
 * extend. The value falls with hits, while the start value stays for the points and the strong
 * vibration.
 */
#include "gameplay/pieces/block.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "gameplay/board/spawner.h"
#include "gameplay/fury/fury_manager.h"
#include "gameplay/leveling/leaderboard_events.h"
#include "gameplay/leveling/level_manager.h"
#include "gameplay/modes/color_mode_manager.h"
#include "gameplay/pieces/block_color_manager.h"
#include "gameplay/pieces/burst_fx.h"
#include "gameplay/snake/ball.h"
#include "gameplay/snake/ball_snake.h"
#include "gameplay/versus/versus_mode_manager.h"
#include "kits/haptics/haptic_feedback_manager.h"

namespace coilrun {

float Block::Extent() const {
    return boxCollider->Size().y / 2;
}

void Block::SetValue(int newValue) {
    if (std::exchange(value, newValue) != newValue) OnValueChange();
}

void Block::SetStartValue(int newValue) {
    startValue = newValue;
    SetValue(newValue);
}

bool Block::YieldsTo(const Ball& ball) const {
    // In the color mode fury is not enough: the ball must also have the block's colour, as
    // TakeDamage demands too.
    return ball.Snake()->Invincible() && (!ColorModeManager::ModeEnabled() || ball.Value() == value);
}

void Block::Hit(Ball& ball) {
    // Stops BlockValueAnimator from cycling the value, so that damage counts down from the number
    // the player saw.
    hasBeenHit = true;
    BallSnake& snake = *ball.Snake();
    if (TakeDamage(ball)) {
        Flinch(snake);
        OnValueChange();
        return;
    }
    if (snake.player) ShakeTheDevice(snake);
    Kill(&snake);
}

bool Block::TakeDamage(const Ball& ball) {
    // Here the value is a colour and must not be counted down; a ball of another colour leaves the
    // block whole.
    if (ColorModeManager::ModeEnabled()) return ball.Value() != value;
    BallSnake& snake = *ball.Snake();
    if (snake.Invincible()) {
        // An invincible snake clears the block in one hit, whether it shows 1 or 50.
        value = 0;
        return false;
    }
    // Out of sight a rival pays nothing, or none would live to be met.
    const bool rival = VersusModeManager::ModeEnabled() && !snake.player && snake.MainBall();
    // A rival without a main ball is given nothing.
    if (rival && snake.TopY() >= Spawner::Instance()->Top()) snake.Give(1);
    // A block at 3 drops to 2 and survives; one at 1 drops to 0 and is killed.
    value = SaturatingAdd(value, -1);
    return value > 0;
}

void Block::Flinch(const BallSnake& snake) {
    static const Symbol hit = "Hit";
    static const Symbol speed = "speed";
    if (snake.player) HapticFeedbackManager::TriggerHapticFeedback(EHapticFeedbackType::SelectionChange);
    animator->SetEnabled(true);
    animator->Play(hit);
    animator->SetFloat(speed, snake.BlockHitAnimationSpeed());
}

void Block::ShakeTheDevice(const BallSnake& snake) const {
    const FuryManager* fury = FuryManager::Instance();
    if (FuryManager::FuryAvailable() && fury->useVibrationWhenInFury) {
        // Compares the start value, because TakeDamage has already lowered the current one by the
        // time this runs.
        const bool bigSmash = snake.InFury() && startValue >= fury->vibrationBlockMinValue;
        if (bigSmash || Type() == BlockType::FURY)
            HapticFeedbackManager::TriggerHapticFeedback(EHapticFeedbackType::Vibrate);
    }
    HapticFeedbackManager::TriggerHapticFeedback(EHapticFeedbackType::Heavy);
}

// The burst, the points and the event all read this block's position or values, so they come
// before its return to the pool. Without a killer, as in KillAll, no points are sent.
void Block::Kill(BallSnake* ballSnake) {
    BlockFx& burst = BlockFxFactory::Instance()->CreateBlockFx();
    burst.Object().SetPosition(Object().Position());
    burst.InitializeColor(value);
    // Pays the start value: a block placed at 20 earns 20, however many hits it took.
    if (ballSnake && LevelManager::LevelingActive())
        LeaderboardEvents::SendPointsEarnedEvent({Position(), startValue});
    onBlockKilled.Raise(*this);
    DestroyPoolInstance();
}

void Block::OnValueChange() {
    ShowValue();
    colorImage->color = BlockColorManager::Instance()->GetBlockColor(value, false);
}

// Kept apart from the colouring so that blocks with a colour of their own can update just the
// number.
void Block::ShowValue() {
    valueTextComponent->Format("{}", value);
}

void Block::OnEnable() {
    // A reused block must forget earlier hits, or its value would not cycle again.
    hasBeenHit = false;
    OnValueChange();
    BlockManager::Instance()->Register(*this);
}

void Block::OnDisable() {
    if (BlockManager* manager = BlockManager::Instance()) manager->Unregister(*this);
}

}  // namespace coilrun
