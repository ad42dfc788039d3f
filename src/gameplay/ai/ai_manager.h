#pragma once

#include "framework/game/game_behaviour.h"

namespace coilrun {

/// The tuning of the versus mode.
class AIManager : public GameBehaviour, public Singleton<AIManager> {
public:
    /// The chance of a spawn point in each free cell of a block line.
    float spawnSnakeAIProbabilities = 0.05f;
    /// How much further ahead the board is generated.
    float spawnTopOffset = 10;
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
    /// The most computer snakes and spawn points together.
    int maxAICount = 0;

    bool CanSpawnAISpawnPoint(int /*x*/, int /*y*/) const { return maxAICount > 0; }

private:
    void OnAwake() override { ClaimInstance(); }
};

}  // namespace coilrun
