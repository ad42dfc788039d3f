/*
 * Checks at each fixed step whether the player's head is level with the line or past it.
 */
#include "gameplay/leveling/finish_line.h"

#include "gameplay/leveling/level_manager.h"
#include "gameplay/snake/ball_snake.h"

namespace coilrun {

void FinishLine::FixedStep() {
    if (Reached()) LevelManager::Instance()->NotifyLevelCompleted();
    SpawnItem::FixedStep();
}

bool FinishLine::Reached() const {
    // Once the level counts as completed, later steps do not report it again.
    if (LevelManager::Instance()->Completed() || !Game::Instance()->IsPlaying()) return false;
    const BallSnake* player = BallSnakeManager::Player();
    return player && player->CanAskPosition() && player->Position_Visual().y >= Position().y;
}

}  // namespace coilrun
