/*
 * Works out how fast a snake climbs. BaseVerticalSpeed picks a speed by the current mode,
 * BaseVerticalSpeedWithModifiers scales it for AI, fury and boost and bounds the result, and
 * VerticalSpeed raises that while the snake is hitting a block. The tuning is read afresh on each
 * call, so a changed value counts from the next one.
 */
#include <algorithm>

#include "gameplay/ai/ai.h"
#include "gameplay/ai/ai_manager.h"
#include "gameplay/fury/boost_controller.h"
#include "gameplay/fury/fury_manager.h"
#include "gameplay/modes/color_mode_manager.h"
#include "gameplay/pieces/block.h"
#include "gameplay/snake/ball_movement_manager.h"
#include "gameplay/snake/ball_snake.h"

namespace coilrun {
namespace {

/// Far beyond any playable speed. Remote multipliers must neither overflow the movement nor turn it round.
constexpr float speedLimit = 200;
/// Nor may they stop the snake, whose run could then never end.
constexpr float leastMultiplier = 0.25f;

// Zero, negative and NaN speeds all become 0, since none of them compares greater than 0; infinity
// becomes the limit.
float Bounded(float speed) {
    return speed > 0 ? std::min(speed, speedLimit) : 0;
}

/// Steps that cost no points, or no steps at all, leave the snake at its start speed.
float ShareByScore(const BallMovementManager& tuning, int score) {
    const ColorModeManager* colorMode =
        ColorModeManager::ModeEnabled() ? ColorModeManager::Instance() : nullptr;
    const int stepValue = colorMode && colorMode->overrideAccelerationStepValue
                              ? colorMode->verticalSpeedAccelerationStepValue
                              : tuning.verticalSpeedAccelerationStepValue;
    if (stepValue <= 0) return 0;
    // Whole steps only, so speed rises in jumps. With a step value of 50 and a step count of 10, a
    // score of 170 makes 3 steps and a share of 0.3, which holds until 200.
    const int steps = score / stepValue;
    return InverseLerp(0, static_cast<float>(tuning.verticalSpeedAccelerationStepCount),
                       static_cast<float>(steps));
}

}  // namespace

// Most modes yield a share of the way from the start speed to the maximum: 0.3 between 5 and 10
// gives 6.5. The milestone mode returns its own speed instead, and a mode without a case keeps
// share 0, the start speed.
float BallSnake::BaseVerticalSpeed() const {
    const BallMovementManager& tuning = *BallMovementManager::Instance();
    float share = 0;
    switch (tuning.ballSpeedMode) {
        case EBallSpeedMode::ByScore: share = ShareByScore(tuning, snakeScore); break;
        case EBallSpeedMode::ByDistance: {
            const auto [lowest, highest] = tuning.speedByBallDistanceInfos;
            // The distance is the head's y, not the length of the path it took, so sideways
            // movement adds nothing.
            share = InverseLerp(lowest, highest, DistanceTraveled());
            break;
        }
        case EBallSpeedMode::ByBallCount: {
            const auto [fewest, most] = tuning.speedByBallCountInfos;
            // The share follows the present count, so losing balls takes back the speed that
            // gaining them gave.
            share = InverseLerp(static_cast<float>(fewest), static_cast<float>(most),
                                static_cast<float>(BallCount()));
            break;
        }
        case EBallSpeedMode::ByMilestone: {
            const float gain =
                std::pow(distanceModeConfig.Value().speedMultiplier, static_cast<float>(currentMilestone));
            // The gain compounds: a multiplier of 1.1 after 3 milestones is 1.331, which turns 5
            // into 6.655. A multiplier of 0.5 after 4 would be 0.0625 and is held at 0.25.
            const float speed = tuning.verticalSpeed * std::max(gain, leastMultiplier);
            return distanceModeConfig.Value().clampMaxSpeed ? std::min(speed, tuning.verticalSpeedMax)
                                                            : speed;
        }
    }
    return Lerp(tuning.verticalSpeed, tuning.verticalSpeedMax, share);
}

float BallSnake::BaseVerticalSpeedWithModifiers() const {
    float speed = BaseVerticalSpeed();
    if (ai && !player) speed *= AIManager::Instance()->aiSpeedScale;
    if (InFury()) speed *= std::max(FuryManager::Instance()->FurySpeedMultiplicator(), leastMultiplier);
    // Boost comes last and works on the speed already scaled by AI and fury; the bound then
    // applies to the outcome of all three.
    if (boostController && boostController->BoostInProgress()) speed = boostController->ApplyBoost(speed);
    return Bounded(speed);
}

float BallSnake::VerticalSpeed() const {
    const float speed = BaseVerticalSpeedWithModifiers();
    const Block* block = CurrentHitBlock();
    if (!wasHittingLastFrame || currentDelayBetweenHits <= 0 || !MainBall() || !block) return speed;
    const float gap = block->Position().y - TopY();
    // The least speed that closes the gap within one delay: 0.8 in 0.1 seconds needs 8. Once the
    // head's top is level with the block's position or past it, the last value computed stays in
    // use.
    if (gap > 0) currentMinSpeedForHit = gap / currentDelayBetweenHits;
    return std::max(speed, currentMinSpeedForHit);
}

float BallSnake::BlockHitAnimationSpeed() const {
    const auto& keys = BallMovementManager::Instance()->delayBetweenHitByHitCountCurve.Keys();
    // The first key's delay counts as normal speed: if it is 0.2 and the current delay is 0.1, the
    // animation plays at 2. Without keys or a delay it plays at 1.
    return keys.empty() || currentDelayBetweenHits <= 0 ? 1 : keys.front().value / currentDelayBetweenHits;
}

}  // namespace coilrun
