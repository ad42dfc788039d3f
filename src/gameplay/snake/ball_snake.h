#pragma once

#include <vector>

#include "engine/core/event.h"
#include "framework/game/game_behaviour.h"
#include "gameplay/snake/snake_trail.h"
#include "kits/remote/records.h"
#include "kits/remote/remote_config.h"

namespace coilrun {

class AI;
class Ball;
class Block;
class BoostController;
class CoverPose;
class FuryController;
class Input_Base;
class Placement;
class SkinUserBase;

/// A chain of pooled balls. The head alone moves by physics; the others are laid along its trail.
class BallSnake : public GameBehaviour {
public:
    /// No stored figure and no gift makes a snake longer than this.
    static constexpr int maxBallCount = 5000;

    /// The player's snake has killed another.
    static inline Event<> onVSPlayerEaten;
    /// Carries the value given to the player's snake.
    static inline Event<int> onBallEatenByPlayer;
    /// Any snake has gained or lost balls.
    static inline Event<> onSnakeLengthChange;
    /// This snake has lost its head ball; carries the hits in a row on its current block.
    Event<int> onHit;

    bool player = false;
    bool invincible = false;
    Ref<Input_Base> input;
    Ref<FuryController> furyController;
    Ref<BoostController> boostController;
    int startBallCount = 5;
    /// The distance at which the trail takes a new point.
    float trailResolution = 0.1f;
    float spacing = 0.75f;
    float spacingScale = 1;
    ESnakeOrientationMode snakeOrientationMode = ESnakeOrientationMode::None;
    bool useSmoothForHeadDirection = false;
    float headDirectionSmoothTime = 0.05f;
    /// Until the run starts it lays the body, where it is set, rather than the trail.
    Ref<CoverPose> coverPose;
    Ref<AI> ai;
    Ref<Placement> placement;
    /// The skin manager serves when this is empty.
    Ref<SkinUserBase> skinOverride;

    // Shape

    /// Head first.
    const std::vector<Ref<Ball>>& Balls() const { return balls; }
    int BallCount() const { return static_cast<int>(balls.size()); }
    /// The head; null while the snake is dead.
    Ball* MainBall() const;
    const SnakeTrail& Trail() const { return trail; }
    float Spacing() const { return spacing * spacingScale; }
    /// These three answer the y of the snake's object while it has no ball.
    float TopY() const;
    float BottomY() const;
    float DistanceTraveled() const;
    bool CanAskPosition() const { return !balls.empty(); }
    /// The head's position; the origin without one.
    Vec2 Position_Visual() const;
    Vec2 Position_Physical() const { return Position_Visual(); }
    /// Lays the body straight down from the head, that many balls that far apart; the rest gather under the
    /// last of them. The snake has a head.
    void HangBody(float step, int hanging);

    // Life

    int StartBallCount() const { return startBallCount; }
    void SetStartBallCount(int value) { startBallCount = value; }
    void Initialize();
    void Terminate();
    /// Starts afresh there, with the start balls.
    void LaunchSnake(Vec3 position, bool revive);
    /// Starts afresh at the snake's object, with at least one ball.
    void SetBallAmount(int amount);
    /// Adds that many balls, or in the color mode one ball of that colour at the head.
    void Give(int ballValue);
    /// Bursts the ball, turns those behind it into items, and answers how many balls were lost.
    int Cut(Ball& ball);

    // Hits and score

    bool InFury() const;
    bool Invincible() const;
    bool CanHit(const Ball& ball) const { return &ball == MainBall() && !isHitting; }
    /// The head dies on the block, or without one on a snake in fury. False when it cannot hit.
    bool Hit(Ball& ball, Block* block);
    /// Null once that block has gone back to its pool.
    Block* CurrentHitBlock() const;
    int CurrentBlockHitCount() const { return currentBlockHitCount; }
    /// The snake's own score sets its speed. The player's points also go to the run's score.
    int SnakeScore() const { return snakeScore; }
    void SetSnakeScore(int value) { snakeScore = value; }
    void AddScore(int value, bool addToSnakeScore);
    void NotifyBlockScore(const Block& block);
    static void NotifyPlayerKilledOtherVSPlayer() { onVSPlayerEaten.Raise(); }

    // Speed

    /// The speed of the current speed mode, with fury and boost.
    float BaseVerticalSpeedWithModifiers() const;
    /// The same, raised while hitting so that each new head reaches the block in time.
    float VerticalSpeed() const;
    float BlockHitAnimationSpeed() const;
    void AddMilestone() { ++currentMilestone; }

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnLoadGame() override;
    void OnGameStart() override;
    void OnLoadGameEnd() override;
    void FixedStep() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void DrawOverlay() override;

    void ClearBalls();
    void CreateBall(int value);
    void CreateBalls(int count);
    void CreateColorSequence();
    void StartAt(Vec3 position);
    /// Gives each ball its place in the drawing order and, outside the color mode, its index as value.
    void Renumber();
    void UpdateSnake();
    void LayBody(Vec3 headPosition);
    void OrientHead();
    void StartCooldown(Block& block);
    void UpdateDelayBetweenHits();
    void PromoteNextBall(Vec3 lostHead);
    void Death();
    void OnContinue();
    float BaseVerticalSpeed() const;

    TKRemoteConfig<TKRC_DistanceMode> distanceModeConfig{false};
    std::vector<Ref<Ball>> balls;
    SnakeTrail trail;
    float currentHeadAngleVelocity = 0;
    Ref<Block> deathBlock;
    Vec3 deathPosition{};
    int snakeScore = 0;
    int currentMilestone = 0;

    // A new snake cannot hit before its first fixed step.
    bool wasHittingLastFrame = true;
    bool isHitting = true;
    float remainingTimeBeforeCanHitAgain = 0;
    float currentDelayBetweenHits = 0;
    Ref<Block> currentHitBlock;
    unsigned currentHitBlockUse = 0;
    int currentBlockHitCount = 0;
    mutable float currentMinSpeedForHit = 0;

    bool waitNextUpdateForLaunch = false;
    bool initialized = false;
};

/// The snakes that are on the board.
class BallSnakeManager : public GameBehaviour, public Singleton<BallSnakeManager> {
public:
    /// Null without a manager or a player's snake.
    static BallSnake* Player() { return Instance() ? Instance()->PlayerSnake() : nullptr; }

    BallSnake* PlayerSnake() const { return mainPlayerSnake; }
    /// It may be reordered.
    std::vector<BallSnake*>& Snakes() { return snakes; }
    void Register(BallSnake& snake);
    void Unregister(BallSnake& snake);

private:
    void OnAwake() override { ClaimInstance(); }

    Ref<BallSnake> mainPlayerSnake;
    std::vector<BallSnake*> snakes;
};

}  // namespace coilrun
