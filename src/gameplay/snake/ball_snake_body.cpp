/*
 * Places the balls of a snake for each frame. LateUpdate hands the body to the cover pose before
 * the run starts, and otherwise turns the head, lets the trail follow it and lays the remaining
 * balls along that trail. The head's position is only read here, so a later move shows in the body
 * at the next laying. The trail must already hold a point, because SnakeTrail::Follow writes to
 * its front.
 */
#include "engine/core/angle_2d_utility.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/debug_lines.h"
#include "gameplay/snake/ball.h"
#include "gameplay/snake/ball_movement_controller.h"
#include "gameplay/snake/ball_snake.h"
#include "gameplay/snake/cover_pose.h"

namespace coilrun {

Ball* BallSnake::MainBall() const {
    return balls.empty() ? nullptr : balls.front().Get();
}

float BallSnake::TopY() const {
    return balls.empty() ? Object().Position().y : balls.front()->TopY();
}

float BallSnake::BottomY() const {
    return balls.empty() ? Object().Position().y : balls.back()->BottomY();
}

float BallSnake::DistanceTraveled() const {
    return (balls.empty() ? Object().Position() : balls.front()->Position()).y;
}

Vec2 BallSnake::Position_Visual() const {
    return balls.empty() ? Vec2(0) : Vec2(balls.front()->Position());
}

void BallSnake::LateUpdate() {
    if (coverPose && MainBall() && !GetGame().IsGameStarted()) return coverPose->LayBody(*this);
    UpdateSnake();
}

void BallSnake::HangBody(float step, int hanging) {
    const Vec3 head = MainBall()->Position();
    // With a step of 0.5 and 4 hanging, the trail is 2 long: balls 1 to 4 hang 0.5, 1, 1.5 and 2
    // below the head, and ball 5 onward pile up at its end.
    trail.Begin(head, head - Vec3(0, step * static_cast<float>(hanging), 0));
    OrientHead();
    trail.Lay(balls, step, snakeOrientationMode);
}

void BallSnake::UpdateSnake() {
    if (!MainBall()) return;
    OrientHead();
    LayBody(MainBall()->Position());
}

// The position is a parameter because PromoteNextBall passes one that is not the head's own.
void BallSnake::LayBody(Vec3 headPosition) {
    trail.Follow(headPosition, trailResolution);
    trail.Lay(balls, Spacing(), snakeOrientationMode);
}

void BallSnake::OrientHead() {
    Ball& head = *MainBall();
    if (snakeOrientationMode == ESnakeOrientationMode::None) return head.SetUp({0, 1});
    const Ball_MovementController& movement = *head.movementController;
    const Vec2 heading(movement.physicsBody->velocity.x, movement.VerticalVelocity());
    // A head that is all but still has no heading, so it faces up.
    float angle = glm::dot(heading, heading) < 1e-10f ? 90 : Angle2DUtility::Angle(heading);
    if (useSmoothForHeadDirection) {
        const float current = head.UpAngle();
        // Damping takes the shorter way round: from 170 to -170 the turn is 20 rather than -340,
        // so the goal is 190.
        const float turn = Angle2DUtility::ExpressAngleBetween180AndMinus180(angle - current);
        angle = SmoothDamp(current, current + turn, currentHeadAngleVelocity, headDirectionSmoothTime,
                           Time::Delta());
    }
    head.SetUp(Angle2DUtility::VectorFromAngle(angle));
}

void BallSnake::DrawOverlay() {
    const std::vector<Vec3>& points = trail.Points();
    for (std::size_t i = 0; i < points.size(); ++i) {
        DebugLines::DrawCircle(points[i], 0.05f);
        if (i > 0) DebugLines::Draw(points[i - 1], points[i]);
    }
}

}  // namespace coilrun
