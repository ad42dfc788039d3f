/*
 * Shows how far the player has climbed towards the finish line. The controller writes the level
 * number and the progress into the bar, and the bar's LateUpdate turns them into texts, colours
 * and a fill width. Progress is followed only during play and stops at the finish line until the
 * next load.
 */
#include "gameplay/leveling/level_progression_bar.h"

#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "gameplay/board/spawner.h"
#include "gameplay/leveling/level_manager.h"
#include "gameplay/pieces/block_color_manager.h"
#include "gameplay/snake/ball_snake.h"

namespace coilrun {

void LevelProgressionBar::LateUpdate() {
    blockBeginValueText->Format("{}", levelIndex);
    blockEndValueText->Format("{}", SaturatingAdd(levelIndex, 1));

    const Color color = BlockColorManager::Instance()->GetBlockColorPercent(progressionPercent, false);
    blockBeginImage->color = color;
    // The far block keeps the empty colour until the progress is complete.
    blockEndImage->color = progressionPercent >= 1 ? color : emptyColor;
    barImage->color = emptyColor;
    barFillImage->color = color;

    Vec3 scale = barFillTransform->LocalScale();
    scale.x = progressionPercent;
    barFillTransform->SetLocalScale(scale);
}

float LevelProgressionBarController::ProgressionTowardFinishLineInPercent() {
    const Spawner* spawner = Spawner::Instance();
    const BallSnake* player = BallSnakeManager::Player();
    // Counts as no progress while there is nothing to measure. Otherwise, with the finish line at
    // 80, a head at height 20 gives 0.25.
    if (!spawner || !player || !player->CanAskPosition()) return 0;
    return InverseLerp(0, spawner->FinishLinePositionY(), player->Position_Visual().y);
}

void LevelProgressionBarController::OnLoadGame() {
    progressionInProgress = true;
    // Read once a load, so the advance at the end of a level does not change the numbers on show.
    levelProgressionBar->levelIndex = LevelManager::Level();
    levelProgressionBar->progressionPercent = 0;
}

void LevelProgressionBarController::Update() {
    if (!progressionInProgress || !GetGame().IsPlaying()) return;
    levelProgressionBar->progressionPercent = ProgressionTowardFinishLineInPercent();
    if (levelProgressionBar->progressionPercent < 1) return;
    // Lowered at the first full reading, so "Hit" plays once and the bar stays full.
    progressionInProgress = false;
    blockEndAnimator->SetEnabled(true);
    blockEndAnimator->Play("Hit");
}

}  // namespace coilrun
