#pragma once

#include "engine/animation/key_curve.h"
#include "engine/core/log.h"
#include "framework/game/game_behaviour.h"

namespace coilrun {

/// What makes a snake climb faster.
enum class EBallSpeedMode { ByScore, ByDistance, ByBallCount, ByMilestone };

/// The tuning of movement that all snakes share. Speeds are in world units a second.
class BallMovementManager : public GameBehaviour, public Singleton<BallMovementManager> {
public:
    struct SpeedByBallCountInfos {
        int minSpeedBallCount = 0;
        int maxSpeedBallCount = 100;
    };
    struct SpeedByBallDistanceInfos {
        float minSpeedDistance = 0;
        float maxSpeedDistance = 1000;
    };

    /// Makes every snake invincible.
    bool invincible = false;
    EBallSpeedMode ballSpeedMode = EBallSpeedMode::ByScore;
    SpeedByBallCountInfos speedByBallCountInfos;
    SpeedByBallDistanceInfos speedByBallDistanceInfos;
    /// Points for each step of speed, and the steps from `verticalSpeed` to `verticalSpeedMax`.
    int verticalSpeedAccelerationStepValue = 50;
    int verticalSpeedAccelerationStepCount = 10;
    float verticalSpeedMax = 15;
    float verticalSpeed = 5;
    float verticalSmoothTime = 0.15f;
    /// World units of steering for each centimetre that the finger travels.
    float horizontalCentimeterToWorldUnit = 5;
    bool limitHorizontalSpeed = true;
    float horizontalSpeedMax = 5;
    float horizontalSmoothTime = 0.15f;
    float horizontalAmplitudeMax = 5.275f;
    /// At this sideways speed the climb loses the share below.
    float verticalToHorizontalTreshold = 20;
    float verticalToHorizontalWeight = 1;
    /// Seconds between two hits on a block, by the number of hits in a row.
    KeyCurve delayBetweenHitByHitCountCurve = KeyCurve::Straight({{0, 0}, {1, 1}});
    bool disableGameOverAtDeath = false;
    /// The share of its radius at which a body ball can be bitten in the versus mode.
    float bodyRadiusScale = 0.5f;

    bool Invincible() const { return invincible; }
    void SetInvincible(bool value) { invincible = value; }
    float VerticalSmoothTime() const { return verticalSmoothTime; }
    float HorizontalCentimeterToWorldUnit() const { return horizontalCentimeterToWorldUnit; }
    float HorizontalSpeedMax() const { return horizontalSpeedMax; }
    float HorizontalSmoothTime() const { return horizontalSmoothTime; }
    float HorizontalAmplitudeMax() const { return horizontalAmplitudeMax; }

    float GetInitialSpeed() const { return verticalSpeed; }
    void SetInitialSpeed(float speed) { verticalSpeed = speed; }
    void SetMaxSpeed(float speed) { verticalSpeedMax = speed; }
    int GetAccelerationStepValue() const { return verticalSpeedAccelerationStepValue; }
    void SetAccelerationStepValue(int points) { verticalSpeedAccelerationStepValue = points; }
    int GetAccelerationStepCount() const { return verticalSpeedAccelerationStepCount; }
    void SetAccelerationStepCount(int stepCount) {
        Log::Info("BallMovementManager : SetAccelerationStepCount : stepCount = {}", stepCount);
        verticalSpeedAccelerationStepCount = stepCount;
    }
    float GetSnakeControlSpeed() const { return horizontalCentimeterToWorldUnit; }
    void SetSnakeControlSpeed(float speed) {
        Log::Info("BallMovementManager : SetSnakeControlSpeed : speed = {}", speed);
        horizontalCentimeterToWorldUnit = speed;
    }

private:
    void OnAwake() override { ClaimInstance(); }
};

}  // namespace coilrun
