/*
 * Writes the number of balls behind the head into a text, which is hidden while there is no head.
 */
#include "gameplay/snake/ball_counter.h"

#include "engine/text/world_text.h"
#include "gameplay/snake/ball.h"
#include "gameplay/snake/ball_snake.h"

namespace coilrun {

int BallSnake_BallCounter::Value() const {
    return ballSnake->BallCount();
}

void BallSnake_BallCounter::LateUpdate() {
    const Ball* head = ballSnake->MainBall();
    valueTextComponent->SetEnabled(head != nullptr);
    if (!head) return;
    // The head is left out: 5 balls read as 4.
    valueTextComponent->Format("{}", Value() - 1);
    if (place) Object().SetPosition(head->Position());
}

}  // namespace coilrun
