/*
 * Watches its own height against the view in each fixed step and releases up to two snakes, first
 * near the top edge and later below the bottom edge, before it goes back to the pool. It is
 * counted in `AIManager` from enabling to disabling, and that count keeps a second point from
 * being placed.
 */
#include "gameplay/ai/ai_spawn_point.h"

#include "gameplay/ai/ai.h"
#include "gameplay/ai/ai_manager.h"
#include "gameplay/board/spawner.h"
#include "gameplay/snake/ball_snake.h"
#include "gameplay/versus/placement_manager.h"

namespace coilrun {

void AISpawnPoint::OnEnable() {
    // A pooled point may have released its top snake in an earlier use.
    topSpawned = false;
    AIManager::Instance()->Register(*this);
}

void AISpawnPoint::OnDisable() {
    if (AIManager* manager = AIManager::Instance()) manager->Unregister(*this);
}

void AISpawnPoint::FixedStep() {
    const AIManager& tuning = *AIManager::Instance();
    const Spawner& view = *Spawner::Instance();
    if (!topSpawned && Position().y < view.Top() + tuning.aiSpawnPointTriggerOffsetFromTopY) {
        if (spawnTop) SpawnAI(false);
        // Set even when `SpawnAI` declines, so the top is tried once and not again in each step.
        topSpawned = true;
        if (!spawnBottom) return DestroyPoolInstance();
    }
    if (Position().y < view.Bottom() - tuning.aiSpawnPointTriggerOffsetFromBottomY) {
        if (spawnBottom) SpawnAI(true);
        DestroyPoolInstance();
    }
}

void AISpawnPoint::SpawnAI(bool bottom) {
    const AIManager& tuning = *AIManager::Instance();
    PlacementManager& placements = *PlacementManager::Instance();
    const BallSnake* player = BallSnakeManager::Player();
    const bool placeLeft = bottom ? placements.CanSpawnWorst() : placements.CanSpawnBetter();
    // All conditions are checked before the factory is asked, so a refusal leaves no half-prepared
    // snake behind.
    if (!player || !placeLeft || !tuning.CanSpawnAI()) return;

    AI& ai = AIFactory::Instance()->CreateAI();
    ai.Object().SetPosition(Object().Position());
    ai.snake->SetStartBallCount(tuning.ComputeStartBallCount(player->BallCount()));
    // The snake behind is the faster one and the snake ahead the slower, so both meet the player.
    ai.snake->SetSnakeScore(tuning.ComputeSnakeScore(player->SnakeScore(), bottom));
    placements.NotifySpawnAI(!bottom);
}

}  // namespace coilrun
