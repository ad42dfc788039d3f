/*
 * Puts a snake's components on a given object and hangs its ball count on a child, wired to the
 * snake by reference.
 */
#include "scene/board/snake.h"

#include "gameplay/board/geometry.h"
#include "gameplay/fury/boost_controller.h"
#include "gameplay/fury/fury_controller.h"
#include "gameplay/snake/ball_counter.h"
#include "gameplay/snake/ball_snake.h"
#include "scene/board/count.h"
#include "scene/board/parts.h"
#include "scene/widgets/theme.h"

namespace coilrun {

SnakeParts BuildSnake(SceneObject& object) {
    auto& snake = object.Add<BallSnake>();
    // A ball's diameter, 0.5, so neighbours in the chain just touch.
    snake.spacing = 2 * board::ballRadius;
    snake.snakeOrientationMode = ESnakeOrientationMode::FollowTangent;
    snake.useSmoothForHeadDirection = true;
    snake.furyController = object.Add<FuryController>();
    snake.boostController = object.Add<BoostController>();
    object.Add<FuryColorController>().snake = snake;

    SceneObject& overhead = object.AddChild("Overhead");
    auto& counter = overhead.Add<BallSnake_BallCounter>();
    counter.ballSnake = snake;
    // The figure's lower edge is at 0.66 - 0.22 = 0.44, clear of a head of radius 0.25.
    counter.valueTextComponent = AddFloatingText(overhead, {0, 0.66f}, figureSize, theme::text);
    KeepCountInTheClear(*counter.valueTextComponent);
    return {snake, overhead};
}

}  // namespace coilrun
