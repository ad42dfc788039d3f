#include "engine/core/angle_2d_utility.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/scene/scene.h"
#include "gameplay/camera/screen_insets.h"
#include "gameplay/snake/ball.h"
#include "gameplay/snake/ball_movement_controller.h"
#include "gameplay/snake/ball_snake.h"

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

namespace {

/// Balls that hang under the head on the menu; a longer snake keeps the rest under its tail.
constexpr int mostHanging = 4;
/// Where room is short they close up, to this share of their spacing at most, or they would read as a heap.
constexpr float closest = 0.75f;
/// Kept between the lowest ball and what lies under the snake.
constexpr float clearance = 0.1f;

}  // namespace

void BallSnake::LateUpdate() {
    if (stretchOnCover && MainBall() && !GetGame().IsGameStarted()) return HangUnderHead();
    UpdateSnake();
}

void BallSnake::HangUnderHead() {
    const Vec3 head = MainBall()->Position();
    // They close up where the room is short, and fewer hang where even so they would reach the hint below.
    const float room = RoomUnderHead();
    const float step = std::clamp(room / mostHanging, Spacing() * closest, Spacing());
    // Compared before the cast, since the room is unbounded off the menu's hint.
    const float fits = room / step;
    const int hanging = fits >= mostHanging ? mostHanging : fits >= 1 ? static_cast<int>(fits) : 1;
    trail.Begin(head, head - Vec3(0, step * static_cast<float>(hanging), 0));
    OrientHead();
    trail.Lay(balls, step, snakeOrientationMode);
}

float BallSnake::RoomUnderHead() const {
    const float under = Object().GetScene().Service<ScreenInsets>().underMenuSnake;
    const Camera* camera = Camera::Main();
    if (under <= 0 || !camera) return infinity;
    const float floor = camera->ScreenToWorldPoint({0, under, 0}).y;
    return MainBall()->Position().y - floor - HangingRadius() - clearance;
}

float BallSnake::RoomWantedUnderHead() const {
    return Spacing() * mostHanging + HangingRadius() + clearance;
}

float BallSnake::HangingRadius() const {
    float radius = 0;
    for (int ball = 1; ball <= std::min(mostHanging, BallCount() - 1); ++ball)
        radius = std::max(radius, balls[ball]->DrawnRadius());
    return radius;
}

void BallSnake::UpdateSnake() {
    if (!MainBall()) return;
    OrientHead();
    LayBody(MainBall()->Position());
}

void BallSnake::LayBody(Vec3 headPosition) {
    trail.Follow(headPosition, trailResolution);
    trail.Lay(balls, Spacing(), snakeOrientationMode);
}

void BallSnake::OrientHead() {
    Ball& head = *MainBall();
    if (snakeOrientationMode == ESnakeOrientationMode::None) return head.SetUp({0, 1});
    const Ball_MovementController& movement = *head.movementController;
    const Vec2 heading(movement.physicsBody->velocity.x, movement.VerticalVelocity());
    float angle = glm::dot(heading, heading) < 1e-10f ? 90 : Angle2DUtility::Angle(heading);
    if (useSmoothForHeadDirection) {
        const float current = Angle2DUtility::Angle(head.Up());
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
