/*
 * Runs a snake's fury on a clock and recolours its balls meanwhile. The clock raises a start and a
 * stop event, and the colouring listens to both, enabling itself on the first and restoring the
 * balls on the second.
 */
#include "gameplay/fury/fury_controller.h"

#include <algorithm>

#include "engine/core/time.h"
#include "gameplay/fury/fury_manager.h"
#include "gameplay/snake/ball.h"
#include "gameplay/snake/ball_snake.h"

namespace coilrun {

void FuryController::StartFury() {
    StartFury(FuryManager::Instance()->FuryDuration());
}

void FuryController::StartFury(float duration) {
    if (furyInProgress) {
        // The clock runs on: 3 seconds into a fury of 5, a new one of 6 leaves 3 more, and one of
        // 4 changes nothing.
        furyDuration = std::max(furyDuration, duration);
        return;
    }
    furyDuration = duration;
    // Only a fresh fury is counted, so prolonging one does not raise the next block's price.
    FuryManager::Instance()->NotifyFuryLaunch();
    furyInProgress = true;
    elapsedTime = 0;
    onFuryStart.Raise();
}

void FuryController::StopFury() {
    // With no fury running this raises nothing, so callers need no check first.
    if (std::exchange(furyInProgress, false)) onFuryStop.Raise();
}

void FuryController::Update() {
    if (!furyInProgress) return;
    elapsedTime += Time::Delta();
    if (elapsedTime >= furyDuration) StopFury();
}

void FuryColorController::Wake() {
    snake->furyController->onFuryStart.Subscribe(this, &FuryColorController::OnFuryStart);
    snake->furyController->onFuryStop.Subscribe(this, &FuryColorController::OnFuryStop);
    SetEnabled(false);
}

void FuryColorController::LateUpdate() {
    elapsedTime = Repeat(elapsedTime + Time::Delta(), FuryManager::Instance()->loopPeriod);
    ApplyColor();
}

void FuryColorController::OnFuryStart() {
    elapsedTime = 0;
    SetEnabled(true);
    ApplyColor();
}

void FuryColorController::OnFuryStop() {
    for (Ball* ball : snake->Balls()) {
        if (ball) ball->ResetColor();
    }
    SetEnabled(false);
}

void FuryColorController::ApplyColor() {
    if (!FuryManager::FuryAvailable() || !snake->InFury()) return;
    const FuryManager& manager = *FuryManager::Instance();
    // The hue is the share of the period that has passed: 0.125 of 0.25 seconds gives 0.5.
    furyColor = Color::FromHsb({InverseLerp(0, manager.loopPeriod, elapsedTime), manager.s, manager.b});
    for (Ball* ball : snake->Balls()) ball->OverrideColor(furyColor);
}

}  // namespace coilrun
