/*
 * Keeps the list of computer snakes, decides whether a spawn point may be placed, and derives a
 * new snake's score and ball count from the player's.
 */
#include "gameplay/ai/ai_manager.h"

#include <algorithm>

#include "engine/core/random.h"
#include "gameplay/ai/ai.h"
#include "gameplay/snake/ball_snake.h"

namespace coilrun {

void AIManager::Register(AI& ai) {
    if (!ai.snake->player) ais.push_back(&ai);
}

bool AIManager::CanSpawnAISpawnPoint(int /*x*/, int /*y*/) const {
    if (aiSpawnPointCount > 0 || !CanSpawnAI()) return false;
    const BallSnake* player = BallSnakeManager::Player();
    // With no player, or none that can give its position, there is no lead to measure and the
    // count limits alone decide.
    if (!player || !player->CanAskPosition()) return true;
    const float limit = player->Position_Physical().y + otherAISnakeMinDistanceFromPlayerBeforeNextSpawn;
    return std::ranges::none_of(
        ais, [&](const AI* ai) { return ai->snake->CanAskPosition() && ai->Position_Physical().y > limit; });
}

int AIManager::ComputeSnakeScore(int snakeScore, bool better) const {
    const int offset = better ? Random::Play().Range(aiBetterScoreOffsetMin, aiBetterScoreOffsetMax)
                              : Random::Play().Range(-aiLesserScoreOffsetMax, -aiLesserScoreOffsetMin);
    return SaturatingAdd(snakeScore, offset);
}

int AIManager::ComputeStartBallCount(int playerBallCount) const {
    // With the default tuning, 30 player balls give 15, cut to 11, and 4 balls give 2, raised to
    // 5. The minimum is applied last, so it wins over the maximum.
    const int share = RoundToInt(aiBallCountScale * static_cast<float>(playerBallCount));
    return std::max(aiMinBallCount, std::min(share, aiMaxBallCount + 1));
}

}  // namespace coilrun
