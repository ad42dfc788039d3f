/*
 * Keeps a snake's balls in order, head first, from launch to death. Loading the game or enabling
 * the snake sets it up once, and a launch then fills the list, stacks the balls at one point and
 * wakes the head. Outside the color mode, growth and loss both happen at the tail, and losing the
 * last ball leads to death, after which a player may continue from where the head was. The manager
 * at the end keeps the list of enabled snakes.
 */
#include "gameplay/snake/ball_snake.h"

#include <algorithm>

#include "engine/render/sprite_renderer.h"
#include "framework/continue/continue_manager.h"
#include "gameplay/ai/ai.h"
#include "gameplay/ai/ai_manager.h"
#include "gameplay/fury/fury_controller.h"
#include "gameplay/modes/color_mode_manager.h"
#include "gameplay/pieces/block.h"
#include "gameplay/snake/ball.h"
#include "gameplay/snake/ball_color_manager.h"
#include "gameplay/snake/ball_movement_controller.h"
#include "gameplay/snake/ball_movement_manager.h"
#include "gameplay/versus/placement_manager.h"
#include "gameplay/versus/versus_mode_manager.h"
#include "kits/haptics/haptic_feedback_manager.h"
#include "kits/skin/skin_user.h"

namespace coilrun {
namespace {

constexpr std::size_t usualBallCount = 512;

}  // namespace

void BallSnake::OnAwake() {
    balls.reserve(usualBallCount);
    if (player) ContinueManager::onContinue.Subscribe(this, &BallSnake::OnContinue);
}

void BallSnake::OnEnable() {
    GameBehaviour::OnEnable();
    BallSnakeManager::Instance()->Register(*this);
    if (GetGame().IsGameLoadedAtLeastOnce()) Initialize();
}

void BallSnake::OnDisable() {
    if (BallSnakeManager* manager = BallSnakeManager::Instance()) manager->Unregister(*this);
    Terminate();
}

void BallSnake::OnLoadGame() {
    if (IsActiveAndEnabled()) Initialize();
}

void BallSnake::OnGameStart() {
    if (player) HapticFeedbackManager::TriggerHapticFeedback(EHapticFeedbackType::Light);
}

void BallSnake::OnLoadGameEnd() {
    if (player) {
        // The player's snake outlives the game, so clearing the flag lets the next load set it up
        // again, while a computer snake goes back to its pool.
        initialized = false;
    } else if (ai) {
        ai->DestroyPoolInstance();
    }
}

void BallSnake::Update() {
    // The exchange clears the flag as it reads it, so one request gives one launch.
    if (std::exchange(waitNextUpdateForLaunch, false)) LaunchSnake(Object().Position(), false);
}

void BallSnake::Initialize() {
    // Enabling and loading can both ask for this; the second call stops here and leaves the score
    // and balls as they are.
    if (std::exchange(initialized, true)) return;
    snakeScore = 0;
    currentMilestone = 0;
    deathBlock = nullptr;
    UpdateDelayBetweenHits();
    // A computer snake is put in its place only after its pool has lent it.
    waitNextUpdateForLaunch = !player;
    if (player) LaunchSnake(Object().Position(), false);
}

void BallSnake::Terminate() {
    initialized = false;
    waitNextUpdateForLaunch = false;
    ClearBalls();
}

void BallSnake::LaunchSnake(Vec3 position, bool /*revive*/) {
    ClearBalls();
    if (ColorModeManager::ModeEnabled()) {
        CreateColorSequence();
    } else {
        // At least one ball, because `StartAt` uses the head without checking for it.
        CreateBalls(std::max(StartBallCount(), 1));
    }
    StartAt(position);
}

void BallSnake::SetBallAmount(int amount) {
    ClearBalls();
    CreateBalls(std::max(amount, 1));
    StartAt(Object().Position());
}

void BallSnake::ClearBalls() {
    trail.Clear();
    for (Ball* ball : balls) {
        // Balls go back to the pool without `Kill` or `Cut`, so clearing a snake neither changes
        // its score nor runs its death.
        if (ball) ball->DestroyPoolInstance();
    }
    balls.clear();
}

void BallSnake::CreateBall(int value) {
    Ball& ball = BallFactory::Instance()->CreateBall();
    // It waits at the tail until the body is next laid.
    ball.Object().SetPosition(balls.empty() ? Object().Position() : balls.back()->Position());
    ball.SetSnake(*this);
    // Every ball starts as a body ball, and `StartAt` later makes the first one the head.
    ball.movementController->SetActive(false);
    balls.emplace_back(ball);
    ball.SetValue(value);
}

void BallSnake::CreateBalls(int count) {
    // The number to add is fixed before the loop, while the value follows the growing count: 3
    // balls added to 4 get the values 4, 5 and 6. At the maximum length none are added.
    for (int left = std::min(count, maxBallCount - BallCount()); left > 0; --left) CreateBall(BallCount());
}

void BallSnake::CreateColorSequence() {
    const ColorModeManager& mode = *ColorModeManager::Instance();
    // With 3 colours and a sequence count of 2 the values run 0, 1, 2, 0, 1, 2, and the special
    // last ball closes the tail.
    for (int i = 0; i < mode.ColorCount() * mode.startSequenceCount; ++i) CreateBall(i % mode.ColorCount());
    CreateBall(ColorModeManager::lastBallValue);
}

void BallSnake::StartAt(Vec3 position) {
    // The balls are moved before the head is activated, because enabling its controller takes the
    // present x as the steering anchor.
    for (Ball* ball : balls) ball->Object().SetPosition(position);
    MainBall()->movementController->SetActive(true);
    trail.Begin(position, position);
    Renumber();
    currentHeadAngleVelocity = 0;
}

void BallSnake::Renumber() {
    if (balls.empty()) return;
    const bool valuesAreColors = ColorModeManager::ModeEnabled();
    // Every ball wears the same items, and dressing one changes no skin.
    const BallSkinItems items = BallColorManager::Instance()->FindItems(skinOverride.Get());
    for (int index = 0; index < BallCount(); ++index) {
        Ball& ball = *balls[index];
        ball.SetPlace(index);
        // Forced, because the look also depends on the snake's length: a ball that keeps its index
        // may still need another colour or scale. In the color mode the value is the colour and
        // must survive the renumbering.
        ball.ForceSetValue(valuesAreColors ? ball.Value() : index, items);
    }
}

void BallSnake::Give(int ballValue) {
    // Balls without a head would be a snake that can neither move nor die.
    if (balls.empty()) return;
    if (player) {
        HapticFeedbackManager::TriggerHapticFeedback(EHapticFeedbackType::Light);
        onBallEatenByPlayer.Raise(ballValue);
    }
    if (ColorModeManager::ModeEnabled()) {
        CreateBall(ballValue);
        // The new colour enters at the head and the others move back one place. Giving 5 to 2, 0,
        // 1 makes 5, 2, 0, 1. Going from the tail forward reads each value before it is
        // overwritten.
        for (int index = BallCount() - 1; index > 0; --index)
            balls[index]->SetValue(balls[index - 1]->Value());
        MainBall()->SetValue(ballValue);
    } else {
        CreateBalls(ballValue);
    }
    Renumber();
    onSnakeLengthChange.Raise();
    if (VersusModeManager::ModeEnabled()) AddScore(ballValue, true);
}

int BallSnake::Cut(Ball& ball) {
    if (balls.empty()) return 0;
    // Taken first, since the head may be gone after the loop; a continue launches the snake from
    // here.
    const Vec3 headPosition = MainBall()->Position();
    const int countBefore = BallCount();
    // Takes balls off the tail up to and including `ball`: cutting index 2 of 6 turns indices 5, 4
    // and 3 into items, kills index 2 and returns 4. A ball that is already killed removes
    // nothing.
    while (!balls.empty() && !ball.Killed()) {
        Ball& tail = *balls.back();
        balls.pop_back();
        if (&tail == &ball) {
            tail.Kill();
        } else {
            tail.Cut();
        }
    }
    const int removed = countBefore - BallCount();
    // Before a death, which ends the run with the score that the game-over panel shows and the best is
    // judged by.
    if (VersusModeManager::ModeEnabled()) AddScore(-removed, true);
    onSnakeLengthChange.Raise();
    if (balls.empty()) {
        deathPosition = headPosition;
        Death();
    }
    return removed;
}

void BallSnake::Death() {
    if (player) {
        if (BallMovementManager::Instance()->disableGameOverAtDeath) return;
        HapticFeedbackManager::TriggerHapticFeedback(EHapticFeedbackType::Heavy);
        GetGame().GameOver();
    } else if (ai) {
        ai->DestroyPoolInstance();
        PlacementManager::Instance()->NotifyAIDeath(*ai);
    }
}

void BallSnake::OnContinue() {
    Log::Info("OnContinue");
    LaunchSnake(deathPosition, true);
    // Forgotten once used: by the next death the pool may have put that block somewhere else.
    Block* block = std::exchange(deathBlock, nullptr);
    // The snake has its balls back before this kill is credited to it. A block that has returned
    // to its pool is left alone.
    if (block && !block->PoolInstanceIsDestroyed()) block->Kill(this);
    if (VersusModeManager::ModeEnabled())
        furyController->StartFury(AIManager::Instance()->furyDurationWhenContinue);
}

void BallSnakeManager::Register(BallSnake& snake) {
    // The first player snake to register holds the slot, and a later one only joins the list.
    if (snake.player && !mainPlayerSnake) mainPlayerSnake = snake;
    snakes.push_back(&snake);
}

void BallSnakeManager::Unregister(BallSnake& snake) {
    // The slot is emptied without picking a successor from the list; the next player snake to
    // register takes it.
    if (mainPlayerSnake == &snake) mainPlayerSnake = nullptr;
    std::erase(snakes, &snake);
}

}  // namespace coilrun
