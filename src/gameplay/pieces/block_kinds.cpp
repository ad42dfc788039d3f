#include "gameplay/pieces/block_kinds.h"

#include "gameplay/bonus/bonus_block_manager.h"
#include "gameplay/fury/fury_controller.h"
#include "gameplay/snake/ball_snake.h"
#include "kits/ads/in_game_ads_caller.h"

namespace coilrun {

void FuryBlock::Kill(BallSnake* ballSnake) {
    // A rival that spent its last ball on this block is in its pool by now.
    if (ballSnake && ballSnake->IsActiveAndEnabled()) ballSnake->furyController->StartFury();
    Block::Kill(ballSnake);
}

void InterBlock::Kill(BallSnake* ballSnake) {
    // A rival's block is no break of the player's.
    const bool byARival = ballSnake && !ballSnake->player;
    if (InGameAdsCaller* caller = InGameAdsCaller::Instance(); caller && !byARival)
        caller->ShowInterstitial();
    Block::Kill(ballSnake);
}

void BonusBlock::Kill(BallSnake* ballSnake) {
    if (ballSnake && ballSnake->player) BonusBlockManager::Instance()->Trigger();
    Block::Kill(ballSnake);
}

}  // namespace coilrun
