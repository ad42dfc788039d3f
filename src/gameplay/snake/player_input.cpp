#include "gameplay/snake/player_input.h"

#include "engine/host/screen.h"
#include "gameplay/snake/ball.h"
#include "gameplay/snake/ball_movement_controller.h"
#include "gameplay/snake/ball_movement_manager.h"
#include "gameplay/snake/ball_snake.h"
#include "kits/button/touch_button_controller.h"

namespace coilrun {

bool GameStick::Pressed() const {
    return touchButtonController->controlledButton->Pressed();
}

float GameStick::Horizontal() const {
    return touchButtonController->TouchMovementFromStart().x / PixelsPerCentimeter();
}

float GameStick::PixelsPerCentimeter() const {
    return (Screen::DotsPerInch() > 0 ? Screen::DotsPerInch() : defaultDPI) / inchToCentimeters;
}

void GameStick::Wake() {
    if (ClaimInstance())
        touchButtonController->controlledButton->onDown.Subscribe(this, [] { onDown.Raise(); });
}

float Player_Input::HorizontalTarget() const {
    const float unitsPerCentimeter = BallMovementManager::Instance()->HorizontalCentimeterToWorldUnit();
    return dragStartHorizontalPosition + GameStick::Instance()->Horizontal() * unitsPerCentimeter;
}

Vec3 Player_Input::Position_Visual() const {
    return ballSnake->MainBall()->movementController->Position_Visual();
}

Vec3 Player_Input::Position_Physical() const {
    return ballSnake->MainBall()->movementController->Position_Physical();
}

void Player_Input::SetPosition_Physical(Vec3 position) {
    ballSnake->MainBall()->movementController->SetPosition_Physical(position);
}

void Player_Input::OnDown() {
    if (!ballSnake->MainBall()) return;
    dragStartHorizontalPosition = Position_Physical().x;
    NotifyOnDown();
}

}  // namespace coilrun
