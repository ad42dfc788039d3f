#include "gameplay/camera/camera_follow_controller.h"

#include "engine/core/time.h"
#include "gameplay/camera/screen_shape.h"
#include "gameplay/snake/ball_snake.h"

namespace coilrun {

void CameraFollowController::OnLoadGame() {
    if (FirstLevelStart()) {
        initialPosition = Object().Position();
        // The snake may load after the camera; it launches where its object stands.
        const BallSnake* player = BallSnakeManager::Player();
        offset = initialPosition.y - (player ? player->DistanceTraveled() : 0);
        tallnessAtFirstLoad = ScreenTallness(1, 1);
    }
    Object().SetPosition(initialPosition);
    currentVelocity = 0;
}

void CameraFollowController::FixedStep() {
    const BallSnake* player = BallSnakeManager::Player();
    if (!player || !player->MainBall()) return;
    Vec3 position = Object().Position();
    // The head keeps its place on the screen when the window takes another shape.
    const float lead = offset * (ScreenTallness(1, 1) / tallnessAtFirstLoad);
    position.y = lead + SmoothDamp(position.y - lead, player->Position_Physical().y, currentVelocity,
                                   smoothTime, Time::Delta());
    Object().SetPosition(position);
}

}  // namespace coilrun
