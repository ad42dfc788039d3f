/*
 * Turns the sideways drag of a finger into the world x that the player's head makes for. GameStick
 * measures the drag in centimetres and passes the button's press on through its static onDown.
 * Player_Input answers that event by noting where the head is, and afterwards adds the converted
 * drag to that anchor.
 */
#include "gameplay/snake/player_input.h"

#include "engine/host/screen.h"
#include "engine/input/input.h"
#include "gameplay/snake/ball.h"
#include "gameplay/snake/ball_movement_controller.h"
#include "gameplay/snake/ball_movement_manager.h"
#include "gameplay/snake/ball_snake.h"
#include "kits/button/touch_button_controller.h"
#include "kits/button/touch_usage_manager.h"
#include "kits/button/touch_utility.h"

namespace coilrun {

bool GameStick::Pressed() const {
    return touchButtonController->controlledButton->Pressed();
}

// Dividing by the density makes the same finger travel steer equally far on coarse and fine
// screens.
float GameStick::Horizontal() const {
    return touchButtonController->TouchMovementFromStart().x / PixelsPerCentimeter();
}

float GameStick::PixelsPerCentimeter() const {
    // At the default 326 dots per inch this is about 128 pixels per centimetre, so a drag of 256
    // pixels counts as about 2.
    return (Screen::DotsPerInch() > 0 ? Screen::DotsPerInch() : defaultDPI) / inchToCentimeters;
}

void GameStick::Wake() {
    // Only the stick that claims the instance subscribes; a second one would raise the shared
    // event twice for each press.
    if (ClaimInstance())
        touchButtonController->controlledButton->onDown.Subscribe(this, [] { onDown.Raise(); });
}

void GameStick::Update() {
    TakeLandingFinger();
}

void GameStick::TakeLandingFinger() const {
    TouchButtonController& controller = *touchButtonController;
    // That start mode takes held fingers only, which a finger becomes in the frame after it lands.
    const bool heldOnly = controller.touchStartMode == TouchButtonController::ETouchStartMode::DontNeedToTap;
    if (!heldOnly || controller.IsTouched() || !controller.controlledButton->Enabled() ||
        !TouchUtility::MultiTouchEnabled())
        return;
    // The first finger that has just landed in the zone, and that nothing else uses exclusively,
    // is taken; later ones in the list are ignored.
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase != TouchPhase::Began || !controller.IsInTheTouchZone(touch.position) ||
            TouchUsageManager::IsTouchUsedExclusively(touch.fingerId))
            continue;
        controller.ForceStartTouch(touch.fingerId, /*forceSwipe=*/false);
        return;
    }
}

float Player_Input::HorizontalTarget() const {
    const float unitsPerCentimeter = BallMovementManager::Instance()->HorizontalCentimeterToWorldUnit();
    // The target is absolute, so asking twice in a frame changes nothing. From an anchor of 1.5, a
    // drag of -2 centimetres at 0.8 units each gives -0.1.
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
    // The anchor is set before listeners are told, so a target they ask for already starts from
    // the new press. Without a head, neither happens.
    dragStartHorizontalPosition = Position_Physical().x;
    NotifyOnDown();
}

}  // namespace coilrun
