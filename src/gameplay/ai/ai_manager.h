#pragma once

#include <vector>

#include "framework/game/game_behaviour.h"

namespace coilrun {

class AI;
class AISpawnPoint;

/// The tuning of the versus mode, and the count of its computer snakes. Distances are in world units.
class AIManager : public GameBehaviour, public Singleton<AIManager> {
public:
    // Entering and leaving

    /// The chance of a spawn point in each free cell of a block line.
    float spawnSnakeAIProbabilities = 0.05f;
    /// How much further ahead the board is generated.
    float spawnTopOffset = 10;
    /// How far outside the view a spawn point releases its snakes.
    float aiSpawnPointTriggerOffsetFromTopY = 2;
    float aiSpawnPointTriggerOffsetFromBottomY = 2;
    /// The most computer snakes and spawn points together.
    int maxAICount = 0;
    /// No spawn point is placed while a computer snake leads the player by more than this.
    float otherAISnakeMinDistanceFromPlayerBeforeNextSpawn = 2.1f;
    /// How far outside the view a computer snake is taken off the board.
    float aikillY_OffsetFromBottomScreen = 2.1f;
    float aikillY_OffsetFromTopScreen = 10;

    // A new snake, compared with the player's. Its score sets its speed.

    int aiBetterScoreOffsetMin = 50;
    int aiBetterScoreOffsetMax = 100;
    int aiLesserScoreOffsetMin = 50;
    int aiLesserScoreOffsetMax = 100;
    /// Scales the speed that a score gives. No score is slower than the start speed, so at 1 a snake ahead
    /// cannot be caught early in a run.
    float aiSpeedScale = 1;
    float aiBallCountScale = 0.5f;
    int aiMinBallCount = 5;
    /// A snake may start with one ball more than this.
    int aiMaxBallCount = 10;

    // Eating

    float versusStartFuryValue = 15;
    bool startFuryWhenKillOtherSnake = true;
    float furyDurationWhenKillOtherSnake = 2;
    float furyDurationWhenContinue = 2;
    int additionalPointByKill = 5;
    bool boostWhenEatOtherSnake = true;
    bool boostWhenEatBallItem = true;
    float boostDuration = 0.2f;
    /// The speed factor of a boost.
    float boost = 1.25f;

    // The brain

    /// The higher it is, the less an item's value counts against its distance.
    float fitness_ballItemValueLogarithmWeight = 100;
    /// A path without a target is renewed once it ends this many lines short of the top of the grid.
    int recomputeNoTargetPathLinePeriod = 3;
    float simulatedFinger_SpringStiffness = 7.1648507f;
    float simulatedFinger_SpringFriction = 1.8420681f;
    /// Seconds in one cell before the brain plans afresh.
    float maxIdleTime = 1;

    const std::vector<AI*>& AIs() const { return ais; }
    int AICount() const { return static_cast<int>(ais.size()); }
    int AISpawnPointCount() const { return aiSpawnPointCount; }

    /// A brain that drives the player's snake is not counted.
    void Register(AI& ai);
    void Unregister(AI& ai) { std::erase(ais, &ai); }
    void Register(const AISpawnPoint&) { ++aiSpawnPointCount; }
    void Unregister(const AISpawnPoint&) { --aiSpawnPointCount; }

    bool CanSpawnAI() const { return AICount() < maxAICount; }
    /// There is at most one spawn point at a time, wherever it lies.
    bool CanSpawnAISpawnPoint(int x, int y) const;
    /// Draws a score above or below the given one.
    int ComputeSnakeScore(int snakeScore, bool better) const;
    int ComputeStartBallCount(int playerBallCount) const;

private:
    void OnAwake() override { ClaimInstance(); }

    std::vector<AI*> ais;
    int aiSpawnPointCount = 0;
};

}  // namespace coilrun
