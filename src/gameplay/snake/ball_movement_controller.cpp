/*
 * Turns the input and the snake's speed into the velocity of the head's physics body. Each fixed
 * step finds a sideways speed, lets a running detour overrule it, and derives the climb from the
 * result, so fast steering slows the climb. Touching a bar from below starts a detour, and
 * reaching the height of the bar's lower end finishes it. The steering anchor and the smoothing
 * speeds carry over between steps, so a new touch or a new head has to reset them.
 */
#include "gameplay/snake/ball_movement_controller.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "gameplay/leveling/game_actions.h"
#include "gameplay/pieces/bar.h"
#include "gameplay/pieces/layers.h"
#include "gameplay/snake/ball.h"
#include "gameplay/snake/ball_movement_manager.h"
#include "gameplay/snake/ball_snake.h"
#include "gameplay/snake/input_base.h"
#include "gameplay/versus/versus_mode_manager.h"

namespace coilrun {
namespace {

constexpr float slowMotionScale = 0.3f;
constexpr float slowMotionSeconds = 2;
constexpr float detourSpeed = 6;
/// Clears the skin that the physics keeps round a solid.
constexpr float detourMargin = 0.02f;

}  // namespace

void Ball_MovementController::SetActive(bool active) {
    SetEnabled(active);
    // Called here and not from `OnDisable`, so it also takes effect on a ball whose controller was
    // disabled already.
    if (!active) BecomeBodyBall();
}

void Ball_MovementController::SetFreezeMovement(bool movement) {
    // Only a thaw starts the slow motion; passing true while already moving leaves the time scale
    // alone. The old tween is killed first, or two of them would write the scale at once.
    if (movement && !enableMovement) {
        tween.Kill();
        Time::SetScale(slowMotionScale);
        tween = Tween::Between(*this, slowMotionScale, 1, slowMotionSeconds, [](float scale) {
                    // A pause that began meanwhile stays a pause.
                    if (Time::Scale() > 0) Time::SetScale(scale);
                }).SetEase(Ease::Linear);
    }
    enableMovement = movement;
    physicsBody->velocity = {};
    Log::Info("SetFreezeMovement: {}", FlagText(movement));
}

void Ball_MovementController::OnDown() {
    // With the anchor at the present x and no correction left, the next `Steer` finds no lost
    // travel to report.
    lastCommand_NextHorizontal = Position_Physical().x;
    lastCommand_Rectification = 0;
    currentVerticalSmoothVelocity = 0;
    currentVerticalVelocity = 0;
    physicsBody->velocity = {};
}

void Ball_MovementController::Wake() {
    // Head and body radii are both set from this one value, so at a scale of 0.5 a ball that
    // becomes a body ball twice is at half its radius, not a quarter.
    initialRadius = ball->Radius();
    ball->sphereCollider->onContact.Subscribe(this, &Ball_MovementController::OnContact);
}

void Ball_MovementController::OnEnable() {
    Object().SetLayer(layers::ball);
    ball->sphereCollider->SetTrigger(false);
    ball->sphereCollider->SetRadius(initialRadius);
    ball->sphereCollider->SetEnabled(true);
    physicsBody->SetEnabled(true);

    OnDown();
    currentHorizontalSmoothVelocity = 0;
    enableMovement = true;
    detour.reset();
    // Read at each enabling, so the ball must have been given its snake before it becomes a head.
    input = ball->Snake()->input;
    if (input) input->onDown.Subscribe(this, &Ball_MovementController::OnDown);
    GameActions::ControlPlayerMovement.Subscribe(this, &Ball_MovementController::SetFreezeMovement);
}

void Ball_MovementController::OnDisable() {
    if (input) input->onDown.Unsubscribe(this);
    GameActions::ControlPlayerMovement.Unsubscribe(this);
}

void Ball_MovementController::BecomeBodyBall() {
    physicsBody->SetEnabled(false);
    CircleCollider& collider = *ball->sphereCollider;
    const bool edible = VersusModeManager::ModeEnabled();
    const BallMovementManager* tuning = BallMovementManager::Instance();
    collider.SetRadius(initialRadius * (edible && tuning ? tuning->bodyRadiusScale : 1));
    collider.SetTrigger(true);
    // Outside the versus mode a body ball has no active collider. In it, the trigger lets a head
    // be noticed without being blocked.
    collider.SetEnabled(edible);
    Object().SetLayer(layers::snakeBody);
}

void Ball_MovementController::FixedStep() {
    // No velocity is written on this path; `SetFreezeMovement` clears it when the freeze begins,
    // or the head would coast on.
    if (!Game::Instance()->IsGameStarted() || !enableMovement) return;
    const float sideways = KeepToDetour(input && input->Pressed() ? Steer() : 0);
    physicsBody->velocity = {sideways, Climb(sideways)};
}

float Ball_MovementController::Steer() {
    const BallMovementManager& tuning = *BallMovementManager::Instance();
    const float x = Position_Physical().x;
    // Travel that a wall or the board's edge took away moves the anchor, so the head never springs back.
    input->SetRectification(lastCommand_Rectification + (x - lastCommand_NextHorizontal));
    const float wanted = input->HorizontalTarget();
    const float target =
        std::clamp(wanted, -tuning.HorizontalAmplitudeMax(), tuning.HorizontalAmplitudeMax());
    // What the clamp cut off goes to the input at the next step: a wanted 7 against an amplitude
    // of 5.275 leaves -1.725.
    lastCommand_Rectification = target - wanted;

    lastCommand_NextHorizontal =
        SmoothDamp(x, target, currentHorizontalSmoothVelocity, tuning.HorizontalSmoothTime(), Time::Delta());
    // A move from 1.0 to 1.16 in a step of 0.02 s asks for 8 units a second. Limited to 5, the
    // head reaches 1.1, and the missing 0.06 counts as lost travel at the next step.
    const float speed = (lastCommand_NextHorizontal - x) / Time::Delta();
    return tuning.limitHorizontalSpeed
               ? std::clamp(speed, -tuning.HorizontalSpeedMax(), tuning.HorizontalSpeedMax())
               : speed;
}

float Ball_MovementController::Climb(float sideways) {
    const BallMovementManager& tuning = *BallMovementManager::Instance();
    // With a threshold of 20 and a weight of 1, a sideways speed of 5 gives an effort of 0.25, so
    // the climb aims at three quarters of the snake's speed.
    const float effort = InverseLerp(0, std::abs(tuning.verticalToHorizontalTreshold), std::abs(sideways));
    const float target = ball->Snake()->VerticalSpeed() * (1 - tuning.verticalToHorizontalWeight * effort);
    // A corner turns a fast swipe into a throw up or down the board, which must not outlast the touch.
    const float current = std::max(0.0f, std::min(physicsBody->velocity.y, currentVerticalVelocity));
    currentVerticalVelocity = SmoothDamp(current, target, currentVerticalSmoothVelocity,
                                         tuning.VerticalSmoothTime(), Time::Delta());
    return currentVerticalVelocity;
}

void Ball_MovementController::OnContact(const Contact& contact) {
    const auto* bar = contact.other.Object().Get<Bar>();
    if (!bar || detour) return;
    const Vec2 end = bar->Position() - Vec2(0, bar->Extent());
    // A head level with the end or above it is touching the bar's side and needs no way round. One
    // exactly under the middle passes on the right.
    if (Position_Physical().y >= end.y) return;
    const float side = Position_Physical().x < end.x ? -1 : 1;
    detour = Detour{side, end + Vec2(side * (bar->Width() / 2 + ball->Radius() + detourMargin), 0)};
}

// Left to the physics, a head stalls for good under a bar's end, and so does one that the finger keeps
// pressing into the corner where a bar juts past a block. So until it is beside the bar, the detour overrules
// the finger.
float Ball_MovementController::KeepToDetour(float sideways) {
    if (!detour) return sideways;
    const Vec2 left = detour->clear - Vec2(Position_Physical());
    if (left.y <= 0) {
        detour.reset();
        return sideways;
    }
    // Slows the last step so that it ends at the clear point: 0.06 left in a step of 0.02 s gives
    // 3, below the cap of 6. Multiplying by `side` makes one comparison serve both directions, and
    // the finger may still push outward faster than this.
    const float least = std::min(detourSpeed, left.x * detour->side / Time::Delta());
    return detour->side * std::max(sideways * detour->side, least);
}

}  // namespace coilrun
