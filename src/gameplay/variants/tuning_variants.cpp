/*
 * Tests that swap one piece of movement or fury tuning for a trial value and later restore it. The
 * movement tests read the current tuning in `Wake`, write the trial value in `OnTestStart` and
 * write the saved one back in `OnTestEnd`. The fury tests that change something save it in
 * `OnTestStart` instead, so they don't depend on wake order.
 */
#include "gameplay/variants/tuning_variants.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "gameplay/fury/fury_manager.h"
#include "gameplay/snake/ball_movement_manager.h"

namespace coilrun {

void ABTest_AccelerationUp::Wake() {
    accelerationStepValueSave = ballMovementManager->GetAccelerationStepValue();
}

void ABTest_AccelerationUp::OnTestStart() {
    ballMovementManager->SetAccelerationStepValue(accelerationStepValue);
}

void ABTest_AccelerationUp::OnTestEnd() {
    ballMovementManager->SetAccelerationStepValue(accelerationStepValueSave);
}

// Besides the start speed, this notes how much speed one step adds, because `OnTestStart` must
// work out a new step count after the range has shrunk.
void ABTest_InitialSpeedUp::Wake() {
    initialSpeedSave = ballMovementManager->GetInitialSpeed();
    initialStepCount = ballMovementManager->GetAccelerationStepCount();
    const float range = ballMovementManager->verticalSpeedMax - initialSpeedSave;
    // No steps means no step size, and the zero also tells `OnTestStart` not to divide. With a top
    // speed of 10, a start of 5 and 10 steps, a step is worth 0.5.
    initialAccelerationByStep = initialStepCount == 0 ? 0 : range / static_cast<float>(initialStepCount);
}

void ABTest_InitialSpeedUp::OnTestStart() {
    Log::Info("ABTest_InitialSpeedUp : OnTestStart : {}", initalSpeed);
    ballMovementManager->SetInitialSpeed(initalSpeed);
    const float range = ballMovementManager->verticalSpeedMax - initalSpeed;
    // Keeps the step size by cutting the number of steps. With a top speed of 10, a start of 6.5
    // and steps of 0.5, 3.5 / 0.5 gives 7 steps. Rounding to a whole count can shift the real step
    // size slightly.
    ballMovementManager->SetAccelerationStepCount(
        initialAccelerationByStep == 0 ? 0 : RoundToInt(range / initialAccelerationByStep));
}

void ABTest_InitialSpeedUp::OnTestEnd() {
    ballMovementManager->SetInitialSpeed(initialSpeedSave);
    ballMovementManager->SetAccelerationStepCount(initialStepCount);
}

void ABTest_SnakeControlSpeed::Wake() {
    snakeControlSpeedSave = ballMovementManager->GetSnakeControlSpeed();
}

void ABTest_SnakeControlSpeed::OnTestStart() {
    Log::Info("ABTest_SnakeControlSpeed : OnTestStart : {}", snakeControlSpeed);
    ballMovementManager->SetSnakeControlSpeed(snakeControlSpeed);
}

void ABTest_SnakeControlSpeed::OnTestEnd() {
    Log::Info("ABTest_SnakeControlSpeed : OnTestEnd : {}", snakeControlSpeed);
    ballMovementManager->SetSnakeControlSpeed(snakeControlSpeedSave);
}

void ABTest_FuryAvailable::OnTestStart() {
    Log::Info("ABTest_FuryAvailable : OnTestStart");
    // Must be read before the next line overwrites it, or `OnTestEnd` would restore the trial
    // value.
    furyAvailableSave = furyManager->InstanceFuryAvailable();
    furyManager->SetInstanceFuryAvailable(true);
}

void ABTest_FuryAvailable::OnTestEnd() {
    Log::Info("ABTest_FuryAvailable : OnTestEnd");
    furyManager->SetInstanceFuryAvailable(furyAvailableSave);
}

void ABTest_FuryParameters::OnTestStart() {
    Log::Info("ABTest_FuryParameters : OnTestStart");
}

void ABTest_FuryParameters::OnTestEnd() {
    Log::Info("ABTest_FuryParameters : OnTestEnd");
}

void ABTest_FuryVibration::OnTestStart() {
    Log::Info("ABTest_FuryVibration : OnTestStart");
    // Saves the old flag and sets the new one in one step.
    useVibrationWhenInFury_Save = std::exchange(furyManager->useVibrationWhenInFury, true);
}

void ABTest_FuryVibration::OnTestEnd() {
    Log::Info("ABTest_FuryVibration : OnTestEnd");
    furyManager->useVibrationWhenInFury = useVibrationWhenInFury_Save;
}

}  // namespace coilrun
