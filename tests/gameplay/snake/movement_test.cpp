/*
 * Checks how fast the snake moves, how it gets past obstacles, how the camera keeps up and how a
 * finger steers it. The movement tests set tuning on the shared movement manager and either read
 * the speed directly or run the board for a while. The steering tests add the touch controls and
 * compare the head's place with the finger's travel. Most expected numbers follow from a base
 * speed of 5 and a top speed of 15.
 */
#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "gameplay/board_fixture.h"
#include "gameplay/camera/camera_follow_controller.h"
#include "gameplay/camera/screen_shape.h"
#include "gameplay/leveling/game_actions.h"
#include "gameplay/snake/player_input.h"
#include "kits/button/touch_button_controller.h"

namespace coilrun {
namespace {

using MovementTest = BoardTest;

TEST_F(MovementTest, SpeedFollowsTheSpeedMode) {
    Play();
    // Each 50 points add 1 to the speed: 49 still gives 5 and 50 gives 6. Points below zero do not
    // slow the snake, and 600 would give 17 but is held at 15.
    for (const auto& [points, speed] : {std::pair(-60, 5), {49, 5}, {50, 6}, {600, 15}}) {
        player.SetSnakeScore(points);
        EXPECT_FLOAT_EQ(player.VerticalSpeed(), speed) << points;
    }
    movement.ballSpeedMode = EBallSpeedMode::ByBallCount;
    EXPECT_FLOAT_EQ(player.VerticalSpeed(), 5.5f);
    movement.ballSpeedMode = EBallSpeedMode::ByDistance;
    player.LaunchSnake({0, 250, 0}, false);
    EXPECT_FLOAT_EQ(player.VerticalSpeed(), 7.5f);
    movement.ballSpeedMode = EBallSpeedMode::ByMilestone;
    for (int i = 0; i < 3; ++i) player.AddMilestone();
    // Milestones compound by a tenth: 5 * 1.1 * 1.1 * 1.1 = 6.655.
    EXPECT_FLOAT_EQ(player.VerticalSpeed(), 6.655f);

    player.furyController->StartFury();
    player.boostController->StartBoost(0.2f, 2, 8);
    // Fury and boost multiply the mode's speed together. The boost ends after 0.2 seconds, which
    // leaves the factor of 1.5 from the fury.
    EXPECT_FLOAT_EQ(player.VerticalSpeed(), 6.655f * 1.5f * 2);
    RunFor(0.25f);
    EXPECT_FLOAT_EQ(player.VerticalSpeed(), 6.655f * 1.5f);
}

TEST_F(MovementTest, TuningOfZeroDividesNothing) {
    movement.delayBetweenHitByHitCountCurve = {{0, 0}};
    movement.verticalToHorizontalTreshold = 0;
    Play();
    player.SetSnakeScore(100);
    movement.SetAccelerationStepValue(0);
    // A step of no points and a count of no steps both have to fall back on the base speed,
    // although the snake has 100 points.
    EXPECT_EQ(player.VerticalSpeed(), 5);
    movement.SetAccelerationStepValue(50);
    movement.SetAccelerationStepCount(0);
    EXPECT_EQ(player.VerticalSpeed(), 5);
    spawner.SpawnBlock(2, 1, 3);
    RunFor(1);
    // Hits without a delay between them still cost one ball apiece, so the block of 3 leaves 2 of
    // 5.
    EXPECT_EQ(player.BallCount(), 2);
    EXPECT_EQ(player.BlockHitAnimationSpeed(), 1);
}

TEST_F(MovementTest, AFreezeHoldsThroughAHitAndEndsInSlowMotion) {
    Play();
    spawner.SpawnBlock(2, 1, 2);
    while (player.BallCount() == 5) RunFrames();
    // The first two hits on a block are about 0.2 seconds apart, so the freeze falls between them.
    // The second hit still lands, and the head then stays put though the block is gone.
    RunFor(0.15f);
    GameActions::ControlPlayerMovement.Raise(false);
    RunFor(1);
    EXPECT_EQ(player.BallCount(), 3);
    EXPECT_LT(player.TopY(), 1.05f);

    GameActions::ControlPlayerMovement.Raise(true);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.3f);
    // It wears off even though the head that began it is lost.
    player.MainBall()->Hit(nullptr);
    RunFor(3);
    EXPECT_LT(Time::Scale(), 1);
    RunFor(1);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(MovementTest, AHeadGetsRoundTheEndOfABarWhateverTheFingerDoes) {
    constexpr float barX = 1.13f;
    struct Case {
        float startX;
        float target;
        bool blockBelow;
    };
    // Dead on, pulled to the middle from either side, and pressed into the corner above a block.
    const Case cases[] = {
        {barX, barX, false}, {barX - 0.1f, barX, false}, {barX + 0.1f, barX, false}, {2, -5, true}};
    Load();
    for (const Case& test : cases) {
        game.Restart();
        game.GameStart();
        // The head is placed just below the bar's row, after the start, so that the run begins at
        // the obstacle.
        player.LaunchSnake({test.startX, 1.5f, 0}, false);
        spawner.SpawnBar(2, 1, 2);
        if (test.blockBelow) spawner.SpawnBlock(2, 1, 9);
        InputOf(player).pressed = true;
        InputOf(player).target = test.target;
        movement.verticalToHorizontalWeight = 0.25f;
        RunFor(0.8f);
        // At speed 5 a free head climbs about 4 units from 1.5 in this time. The limit leaves room
        // for the way round but not for a head that hangs on the bar.
        EXPECT_GT(player.TopY(), 4.2f) << test.startX;
    }
}

TEST_F(MovementTest, TheCameraFollowsTheHeadAndReturnsAtARestart) {
    host.display = Display::OfPhone({900, 1950});
    auto& camera = Make<Camera>();
    camera.Object().Add<AdaptOffsetYWithRatioChangeOnAwake>();
    camera.Object().Add<CameraAdaptSizeToKeepSameWidth>().cameraComponent = camera;
    camera.Object().Add<CameraFollowController>();
    Play();
    // The half width is kept at 5.4, and 5.4 * 1950 / 900 = 11.7.
    EXPECT_FLOAT_EQ(camera.halfHeight, 11.7f);
    RunFor(4);
    // At a steady speed it lags by that speed times its smooth time.
    EXPECT_NEAR(camera.Object().Position().y, player.DistanceTraveled() + 2.4375f - 2.5f, 0.1f);
    game.Restart();
    // No frame runs after the restart, so the camera has to jump back at once and not glide.
    EXPECT_FLOAT_EQ(camera.Object().Position().y, 2.4375f);
}

TEST_F(MovementTest, AHeadThatSpeedsUpLeavesTheBoardAheadShortByNoMoreThanTheCameraAllows) {
    host.display = Display::OfPhone({540, 720});
    auto& camera = Make<Camera>();
    camera.Object().Add<CameraAdaptSizeToKeepSameWidth>().cameraComponent = camera;
    auto& follow = camera.Object().Add<CameraFollowController>();
    follow.smoothTime = 0.2f;
    follow.aheadInPlay = 8;
    follow.mostShortAhead = 0.4f;
    Play();
    RunFor(1);
    // As out of a block that held it, into the top speed of fast rules.
    movement.SetInitialSpeed(movement.verticalSpeedMax);
    float least = infinity;
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames();
        // This is the height of board in view above the head; its smallest value over the frames
        // is what counts, as the lag peaks shortly after the change.
        least =
            std::min(least, camera.Object().Position().y + camera.halfHeight - player.Position_Physical().y);
    }
    EXPECT_GE(least, 8 - 0.4f - 0.01f);
}

class SteeringTest : public BoardTest {
protected:
    SteeringTest() {
        // A density of 0 makes the controls use their default, which Finger takes as 326 dots per
        // inch. One unit is a fifth of a centimetre, about 25.7 pixels.
        host.display.dotsPerInch = 0;
        auto& controller = Make<TouchButtonController>();
        controller.controlledButton = Make<Button>();
        Make<GameStick>().touchButtonController = controller;
        auto& input = Make<Player_Input>();
        input.ballSnake = player;
        player.input = input;
        Play();
        TouchDown(Finger(0));
    }

    /// Where the finger asks for that much travel, on a screen of the default density.
    static Vec2 Finger(float worldUnits) { return {500 + worldUnits / 5 / 2.54f * 326, 300}; }

    // The finger stays down while it moves, and the wait gives the head time to catch up.
    float SlideTo(float worldUnits) {
        TouchMove(Finger(worldUnits));
        RunFor(0.4f);
        return player.Position_Visual().x;
    }
};

TEST_F(SteeringTest, TheHeadFollowsTheFingersTravelNotItsPlace) {
    EXPECT_NEAR(SlideTo(2), 2, 0.01f);
    TouchUp(Finger(2));
    TouchDown(Finger(-10));
    // From -10 to -11 the finger travels -1, so the head goes from 2 to 1 wherever the new touch
    // began.
    EXPECT_NEAR(SlideTo(-11), 1, 0.01f);
}

TEST_F(SteeringTest, TravelBeyondTheEdgeIsForgotten) {
    EXPECT_NEAR(SlideTo(9), 5.275f, 0.01f);
    // One unit back moves the head one unit at once. If the excess were kept, the head would stay
    // at the edge until the finger had come back past 5.275.
    EXPECT_NEAR(SlideTo(8), 4.275f, 0.01f);
}

TEST_F(SteeringTest, TheHeadDoesNotSpringAcrossWhenABarThatHeldItEnds) {
    spawner.SpawnBar(2, -1, 3);
    EXPECT_NEAR(SlideTo(4), 0.8f, 0.02f);
    RunFor(2);
    EXPECT_GT(player.DistanceTraveled(), 7);
    // The finger still rests at 4, but the travel lost against the bar is not made up once the bar
    // is behind.
    EXPECT_NEAR(player.Position_Visual().x, 0.8f, 0.1f);
}

}  // namespace
}  // namespace coilrun
