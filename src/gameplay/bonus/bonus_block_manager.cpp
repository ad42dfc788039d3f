/*
 * Runs the bonus roulette as a routine: Trigger clears an earlier run and starts Shuffle, which
 * shows the icons, then the result, then applies the reward. Cancel can end it at any wait, and so
 * also serves the game's state events. The panel's active flag doubles as the sign that a roulette
 * is on.
 */
#include "gameplay/bonus/bonus_block_manager.h"

#include "engine/core/random.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/label.h"
#include "gameplay/fury/fury_controller.h"
#include "gameplay/pieces/block.h"
#include "gameplay/snake/ball_snake.h"

namespace coilrun {

void BonusBlockManager::Wake() {
    if (ClaimInstance()) UICGroup = UI->Require<CanvasGroup>();
}

void BonusBlockManager::Start() {
    UI->SetActive(false);
    Game::onGameStateChange.Subscribe(this, &BonusBlockManager::Cancel);
    Game::onGameOver.Subscribe(this, &BonusBlockManager::Cancel);
}

void BonusBlockManager::Trigger() {
    // Raised before the check for game over, so listeners hear of the block even when no roulette
    // follows.
    OnBonusBlockTriggered.Raise();
    Cancel();
    // The ball that broke the block may have been the snake's last.
    if (!Game::Instance()->IsGameOver()) StartRoutine(Shuffle());
}

void BonusBlockManager::Cancel() {
    StopAllRoutines();
    // A fade-out still running would hide the panel of the next roulette when it completes, and a
    // throb cut short would leave the frame enlarged, hence the scale of 1 below.
    Tween::KillAll(*UICGroup);
    SceneObject& frame = *iconSwaper->Object().Parent();
    Tween::KillAll(frame);
    frame.SetLocalScale(1);
    UI->SetActive(false);
}

void BonusBlockManager::ShowUI(bool on) {
    if (on) {
        UI->SetActive(true);
        TweenFade(*UICGroup, 1, 0.2f).From(0.0f);
    } else {
        // The panel stays active through the fade, so IsShuffling holds for that half second too.
        TweenFade(*UICGroup, 0, 0.5f).OnComplete({this, [this] { UI->SetActive(false); }});
    }
}

Routine BonusBlockManager::Shuffle() {
    ShowUI(true);
    text->SetText("");
    const int rewardCount = static_cast<int>(rewards.size());
    // The reward is settled before the icons run, which are only for show. The reference points
    // into `rewards`, which must hold at least one entry and stay unchanged until the routine
    // ends.
    const BonusBlockReward& currentReward = rewards[Random::Play().Range(0, rewardCount)];
    // Truncated to whole icons: 2 seconds at 0.15 give 13 steps, or 1.95 seconds. A duration
    // shorter than one icon goes straight to the result.
    const int steps = TruncateToInt(AnimationDuration() / SHUFFLE_ANIMATION_SPEED);
    for (int step = 0; step < steps; ++step) {
        iconSwaper->sprite = rewards[step % rewardCount].sprite;
        co_await Seconds(SHUFFLE_ANIMATION_SPEED);
    }
    ShowResult(currentReward);
    co_await Seconds(0.5f);
    Apply(currentReward.type);
    co_await Seconds(0.5f);
    ShowUI(false);
}

void BonusBlockManager::ShowResult(const BonusBlockReward& reward) {
    iconSwaper->sprite = reward.sprite;
    text->SetText(reward.text);
    TweenScale(*iconSwaper->Object().Parent(), 1.2f, 0.25f).SetLoops(4, LoopKind::Yoyo);
}

void BonusBlockManager::Apply(BonusBlockRewardType reward) {
    BallSnake& player = *BallSnakeManager::Player();
    switch (reward) {
        case BonusBlockRewardType::KILL_ALL_BLOCKS: BlockManager::Instance()->KillAll(); break;
        case BonusBlockRewardType::START_FURY: player.furyController->StartFury(); break;
        case BonusBlockRewardType::GAIN_BALLS: player.Give(gainedBallCount); break;
    }
    OnBonusApplied.Raise();
}

}  // namespace coilrun
