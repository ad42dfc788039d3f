#include "scene/screens/menu_snake.h"

#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_rect.h"
#include "gameplay/camera/screen_insets.h"
#include "gameplay/snake/ball.h"
#include "gameplay/snake/ball_snake.h"

namespace coilrun {
namespace {

/// Balls that hang under the head; a longer snake keeps the rest under its tail.
constexpr int mostHanging = 4;
/// Where room is short they close up, to this share of their spacing at most, or they would read as a heap.
constexpr float closest = 0.75f;
/// Kept between the lowest ball and the hint.
constexpr float clearance = 0.1f;
/// How much higher than its place the head may stand so that its body hangs clear of the hint, in world
/// units: about two balls of the plain skin, so that at 3:4 the head and its four then hang clear of it.
constexpr float mostLift = 1;

/// The largest that a ball hanging under the head is drawn.
float HangingRadius(const BallSnake& snake) {
    float radius = 0;
    for (int ball = 1; ball <= std::min(mostHanging, snake.BallCount() - 1); ++ball)
        radius = std::max(radius, snake.Balls()[ball]->DrawnRadius());
    return radius;
}

}  // namespace

void MenuSnake::LateUpdate() {
    hintTop = 0;
    for (const Ref<SceneObject>& hint : hints) {
        if (!hint || !hint->ActiveInHierarchy()) continue;
        for (const UIRect* part : hint->GetAllInChildren<UIRect>())
            hintTop = std::max(hintTop, part->ScreenBounds().Max().y);
    }
}

void MenuSnake::LayBody(BallSnake& snake) const {
    // They close up where the room is short, and fewer hang where even so they would reach the hint below.
    const float room = RoomUnderHead(snake);
    const float step = std::clamp(room / mostHanging, snake.Spacing() * closest, snake.Spacing());
    // Compared before the cast, since the room is unbounded while no hint shows.
    const float fits = room / step;
    const int hanging = fits >= mostHanging ? mostHanging : fits >= 1 ? static_cast<int>(fits) : 1;
    snake.HangBody(step, hanging);
}

float MenuSnake::Lead(const BallSnake& snake, const Camera& camera, float lead) const {
    if (hintTop <= 0) return lead;
    const float roomy =
        camera.halfHeight - ScreenInsets::InWorld(hintTop, camera) - RoomWantedUnderHead(snake);
    // No higher than this, so that the count over the head stays under the menu's tabs; the snake closes up
    // in what room that leaves.
    return std::max(std::min(lead, roomy), lead - mostLift);
}

float MenuSnake::RoomUnderHead(const BallSnake& snake) const {
    const Camera* camera = Camera::Main();
    if (hintTop <= 0 || !camera) return infinity;
    const float floor = ScreenInsets::WorldY(hintTop, *camera);
    return snake.MainBall()->Position().y - floor - HangingRadius(snake) - clearance;
}

float MenuSnake::RoomWantedUnderHead(const BallSnake& snake) const {
    return snake.Spacing() * mostHanging + HangingRadius(snake) + clearance;
}

}  // namespace coilrun
