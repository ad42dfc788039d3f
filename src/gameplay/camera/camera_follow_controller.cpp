#include "gameplay/camera/camera_follow_controller.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "framework/game/game.h"
#include "gameplay/camera/screen_insets.h"
#include "gameplay/camera/screen_shape.h"
#include "gameplay/snake/ball_snake.h"
#include "gameplay/snake/cover_pose.h"

namespace coilrun {

void CameraFollowController::OnAwake() {
    // Where the camera stands at the first load was set for the screen at wake
    // (`AdaptOffsetYWithRatioChangeOnAwake`), which a window reshaped before the first frame, behind the
    // privacy question, no longer has.
    tallnessAtWake = ScreenTallness(1, 1);
}

void CameraFollowController::OnLoadGame() {
    if (FirstLevelStart()) {
        initialPosition = Object().Position();
        // The snake may load after the camera; it launches where its object stands.
        const BallSnake* player = BallSnakeManager::Player();
        offset = initialPosition.y - (player ? player->DistanceTraveled() : 0);
    }
    Object().SetPosition(initialPosition);
    currentVelocity = 0;
    lastHeadY.reset();
}

void CameraFollowController::FixedStep() {
    const BallSnake* player = BallSnakeManager::Player();
    if (!player || !player->MainBall()) return lastHeadY.reset();
    const float head = player->Position_Physical().y;
    const float climb = Climb(*player, head);
    lastHeadY = head;
    Vec3 position = Object().Position();
    // A lead that changes is eased in with the head's motion.
    position.y =
        SmoothDamp(position.y, head + Lead(*player, climb), currentVelocity, smoothTime, Time::Delta());
    // A head that speeds up, out of a block or into a fury, outruns the easing for a moment; it may leave
    // the board ahead short by so much and no more, once it has climbed in this step too.
    if (const auto lead = InPlay()) {
        const float least = head + climb * Time::Delta() + lead->least - mostShortAhead;
        if (position.y < least) {
            position.y = least;
            currentVelocity = std::max(currentVelocity, climb);
        }
    }
    Object().SetPosition(position);
}

float CameraFollowController::Climb(const BallSnake& player, float head) const {
    if (!lastHeadY || Time::Delta() <= 0) return 0;
    // A head put elsewhere, at a revival, did not climb there.
    return std::clamp((head - *lastHeadY) / Time::Delta(), 0.0f, 2 * player.BaseVerticalSpeedWithModifiers());
}

float CameraFollowController::Lead(const BallSnake& player, float climb) const {
    const Camera* camera = Object().Get<Camera>();
    const Game* game = Game::Instance();
    if (camera && game && !game->IsGameStarted())
        return player.coverPose ? player.coverPose->Lead(player, *camera, RestLead()) : RestLead();
    // Smoothing trails a climbing head by its speed times the smooth time, which this makes up for; a
    // head that stops for a block is not left to sink down the screen.
    if (const auto lead = InPlay()) return climb * smoothTime + lead->wanted;
    return RestLead();
}

float CameraFollowController::RestLead() const {
    // The head keeps its place on the screen when the window takes another shape.
    return offset * (ScreenTallness(1, 1) / tallnessAtWake);
}

std::optional<CameraFollowController::LeadInPlay> CameraFollowController::InPlay() const {
    const Camera* camera = Object().Get<Camera>();
    const Game* game = Game::Instance();
    if (aheadInPlay <= 0 || !camera || !game || !game->IsPlaying()) return std::nullopt;
    const ScreenInsets& insets = Object().GetScene().Service<ScreenInsets>();
    const float ahead = aheadInPlay + ScreenInsets::InWorld(insets.top, *camera) - camera->halfHeight;
    LeadInPlay lead{ahead, std::max(RestLead(), ahead)};
    if (insets.bottom > 0) {
        const float highest =
            camera->halfHeight - ScreenInsets::InWorld(insets.bottom, *camera) - clearAboveTheFoot;
        lead = {std::min(lead.least, highest), std::min(lead.wanted, highest)};
    }
    return lead;
}

}  // namespace coilrun
